#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brennic {

// A place in a text for messages: line and column from 1, the column
// counted in characters (UTF-8 sequences count once).
struct TextPosition {
  int line = 1;
  int column = 1;
};

// The position of a byte of `text` (an offset past the end counts as the end).
TextPosition position_at(std::string_view text, std::size_t offset);

// JSON pointers ("/levels/1", "/settings/stop_step"), built the same way by
// whoever looks a position up.
std::string pointer_to_member(const std::string& object, std::string_view key);
std::string pointer_to_element(const std::string& array, std::size_t index);

// Where each value and each member's key starts in a JSON text, found by
// walking the text once. The text must be JSON that has parsed already:
// the walk checks nothing but finds its way through it. The text must
// outlive the positions.
class JsonPositions {
 public:
  explicit JsonPositions(std::string_view text);

  // The start of the value at `pointer` ("" for the whole document); the
  // start of the text when there is no such value.
  TextPosition value(const std::string& pointer) const;
  // The start of the key of the member at `pointer`; its value's position
  // when the pointer is not a member's.
  TextPosition key(const std::string& pointer) const;
  // A key an object holds more than once: where it is given again.
  struct RepeatedKey {
    std::string key;
    std::size_t offset = 0;
  };
  const std::vector<RepeatedKey>& repeated_keys() const { return repeated_keys_; }
  TextPosition position(std::size_t offset) const { return position_at(text_, offset); }

 private:
  std::string_view text_;
  std::map<std::string, std::size_t> values_;  // byte offsets
  std::map<std::string, std::size_t> keys_;
  std::vector<RepeatedKey> repeated_keys_;
};

}  // namespace brennic
