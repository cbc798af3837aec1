#include "plan/text_ops.h"

#include <cstddef>

namespace brennic {

std::array<std::string, 4> split_at(char separator, std::string_view text) {
  std::array<std::string, 4> parts;
  std::size_t start = 0;
  for (std::string& part : parts) {
    const std::size_t end = text.find(separator, start);
    part = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

void trim_leading(char c, std::string& text) {
  if (!text.empty() && text.front() == c) text.erase(0, 1);
}

void trim_trailing(char c, std::string& text) {
  if (!text.empty() && text.back() == c) text.pop_back();
}

}  // namespace brennic
