#include "plan/json_positions.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

namespace brennic {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kRecordedDepth = 8;

bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// One object or array being walked through at a recorded depth.
struct Container {
  bool object = false;
  std::string pointer;
  std::size_t index = 0;
  std::set<std::string> keys;
};

// Walks a JSON text that is known to parse. Positions are kept down to a
// depth no plan document goes below; deeper levels are only walked through
// (one byte each), so that a deeply nested text costs no more than its length.
class Walker {
 public:
  Walker(std::string_view text, std::map<std::string, std::size_t>& values,
         std::map<std::string, std::size_t>& keys, std::vector<JsonPositions::RepeatedKey>& repeated_keys)
      : text_(text), values_(values), keys_(keys), repeated_keys_(repeated_keys) {
    if (text_.starts_with(kByteOrderMark)) at_ = kByteOrderMark.size();
  }

  void walk() {
    std::string pointer;
    while (value(pointer) && next_member(pointer)) {
    }
  }

 private:
  char peek() {
    while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) ++at_;
    return at_ < text_.size() ? text_[at_] : '\0';
  }

  void skip_string() {
    for (++at_; at_ < text_.size() && text_[at_] != '"'; ++at_) {
      if (text_[at_] == '\\') ++at_;
    }
    ++at_;
  }

  bool recording() const { return deeper_.empty(); }
  bool in_object() const { return recording() ? containers_.back().object : deeper_.back() == '{'; }

  void enter(bool object, const std::string& pointer) {
    if (recording() && containers_.size() < kRecordedDepth) {
      containers_.push_back({object, pointer, 0, {}});
    } else {
      deeper_.push_back(object ? '{' : '[');
    }
  }

  void leave() {
    ++at_;
    if (recording()) {
      containers_.pop_back();
    } else {
      deeper_.pop_back();
    }
  }

  // Records the value at `pointer` and walks over it. An object or array
  // that is not empty is entered: `pointer` becomes its first member's.
  // False at the end of the text.
  bool value(std::string& pointer) {
    for (;;) {
      const char c = peek();
      if (c == '\0') return false;
      if (recording()) values_[pointer] = at_;
      if (c == '"') {
        skip_string();
        return true;
      }
      if (c != '{' && c != '[') {
        while (at_ < text_.size() && std::string_view(",]} \t\r\n").find(text_[at_]) == std::string_view::npos) {
          ++at_;
        }
        return true;
      }
      ++at_;
      enter(c == '{', pointer);
      if (peek() == (c == '{' ? '}' : ']')) {
        leave();
        return true;
      }
      pointer = member();
    }
  }

  // After a value: the pointer of the next member of the container it is
  // in, leaving the containers that end there. False when none is left.
  bool next_member(std::string& pointer) {
    while (!containers_.empty()) {
      if (peek() == ',') {
        ++at_;
        if (recording()) ++containers_.back().index;
        pointer = member();
        return true;
      }
      leave();
    }
    return false;
  }

  // The pointer of the member or element starting here (empty below the
  // recorded depth); a key is walked over and recorded.
  std::string member() {
    if (!in_object()) {
      return recording() ? pointer_to_element(containers_.back().pointer, containers_.back().index) : std::string();
    }
    peek();
    const std::size_t key_start = at_;
    skip_string();
    const std::size_t key_end = at_;
    peek();
    ++at_;  // the colon
    if (!recording()) return {};
    Container& container = containers_.back();
    const std::string_view raw = text_.substr(key_start + 1, key_end - key_start - 2);
    // Only a key with escapes needs the parser to say what it is.
    const std::string key = raw.find('\\') == std::string_view::npos
                                ? std::string(raw)
                                : nlohmann::json::parse(text_.substr(key_start, key_end - key_start)).get<std::string>();
    std::string pointer = pointer_to_member(container.pointer, key);
    if (!container.keys.insert(key).second) {
      repeated_keys_.push_back({key, key_start});
    } else {
      keys_[pointer] = key_start;
    }
    return pointer;
  }

  std::string_view text_;
  std::map<std::string, std::size_t>& values_;
  std::map<std::string, std::size_t>& keys_;
  std::vector<JsonPositions::RepeatedKey>& repeated_keys_;
  std::vector<Container> containers_;
  std::string deeper_;  // "{" or "[" for each level below the recorded ones
  std::size_t at_ = 0;
};

}  // namespace

TextPosition position_at(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  const std::string_view before = text.substr(0, offset);
  std::size_t line_start = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
  if (line_start == 0 && before.starts_with(kByteOrderMark)) line_start = kByteOrderMark.size();
  const auto lines = std::count(before.begin(), before.end(), '\n');
  const auto characters = std::count_if(before.begin() + static_cast<std::ptrdiff_t>(line_start), before.end(),
                                        [](char c) { return !is_continuation_byte(c); });
  return {static_cast<int>(lines) + 1, static_cast<int>(characters) + 1};
}

std::string pointer_to_member(const std::string& object, std::string_view key) {
  std::string pointer = object + "/";
  for (char c : key) {
    if (c == '~') {
      pointer += "~0";
    } else if (c == '/') {
      pointer += "~1";
    } else {
      pointer += c;
    }
  }
  return pointer;
}

std::string pointer_to_element(const std::string& array, std::size_t index) {
  return array + "/" + std::to_string(index);
}

JsonPositions::JsonPositions(std::string_view text) : text_(text) {
  Walker(text, values_, keys_, repeated_keys_).walk();
}

TextPosition JsonPositions::value(const std::string& pointer) const {
  const auto found = values_.find(pointer);
  return position_at(text_, found != values_.end() ? found->second : 0);
}

TextPosition JsonPositions::key(const std::string& pointer) const {
  const auto found = keys_.find(pointer);
  return found != keys_.end() ? position_at(text_, found->second) : value(pointer);
}

}  // namespace brennic
