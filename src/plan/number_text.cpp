#include "plan/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace brennic {

std::string format_fixed(double value, int decimals) {
  // The largest double needs 309 digits before the point.
  std::array<char, 420> buffer{};
  const int precision = std::clamp(decimals, 0, 100);
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, precision);
  return std::string(buffer.data(), result.ptr);
}

std::string format_int(long long value) {
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace brennic
