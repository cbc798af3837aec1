#pragma once

#include "plan/number_text.h"

namespace brennic {

// x truncated toward zero, saturated to the range of long long (NaN gives 0).
long long truncate_whole(double x);

// Nearest whole number, halves up; for the non-negative values rows and
// reports pass.
long long round_half_up(double x);

// "%d" / "%li" of a whole number.
std::string format_int(long long value);

// printf "%.Nf" in the C locale, whatever the process locale is.
std::string format_fixed(double value, int decimals);

}  // namespace brennic
