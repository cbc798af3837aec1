#pragma once

#include <cstdio>
#include <string_view>

namespace brennic::fuzz {

// A violated property: say which, then trap so that libFuzzer keeps the input.
[[noreturn]] inline void violated(const char* what) {
  std::fprintf(stderr, "property violated: %s\n", what);
  __builtin_trap();
}

inline void require(bool holds, const char* what) {
  if (!holds) violated(what);
}

// "nan" or "inf" in any letter case: a non-finite number turned into text.
inline bool shows_nonfinite(std::string_view text) {
  for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
    char word[3];
    for (int k = 0; k < 3; ++k) word[k] = static_cast<char>(text[i + k] | 0x20);
    if (std::string_view(word, 3) == "nan" || std::string_view(word, 3) == "inf") return true;
  }
  return false;
}

}  // namespace brennic::fuzz
