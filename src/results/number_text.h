#pragma once

#include <string>

namespace brennic {

// x truncated toward zero, saturated to the range of long long (NaN gives 0).
long long truncate_whole(double x);

// Nearest whole number, halves up; for the non-negative values rows and
// reports pass.
long long round_half_up(double x);

// "%d" / "%li" of a whole number.
std::string whole_text(long long value);

// printf "%.Nf" in the C locale, whatever the process locale is.
std::string fixed_text(double value, int decimals);

}  // namespace brennic
