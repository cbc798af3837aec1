#pragma once

#include <array>
#include <string>
#include <string_view>

namespace brennic {

// The first four parts of `text` cut at every `separator`; parts beyond the
// fourth are dropped, parts that do not exist are empty ("a,,b" gives "a",
// "", "b", "").
std::array<std::string, 4> split_at(char separator, std::string_view text);

// Removes one leading / trailing `c` when the text starts / ends with it.
void trim_leading(char c, std::string& text);
void trim_trailing(char c, std::string& text);

}  // namespace brennic
