#pragma once

#include <string>

namespace brennic {

// printf "%.Nf" of `value` with `decimals` digits (0..100), independent of
// the locale: "%.1f" of 2.25 is "2.2", of -0.04 is "-0.0".
std::string format_fixed(double value, int decimals);

// printf "%d" / "%li" of `value`.
std::string format_int(long long value);

}  // namespace brennic
