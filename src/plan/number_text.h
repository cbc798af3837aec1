#pragma once

#include <string>

namespace brennic {

// printf "%.Nf" of `value` with `decimals` digits (0..100), independent of
// the locale: "%.1f" of 2.25 is "2.2", of -0.04 is "-0.0".
std::string format_fixed(double value, int decimals);

// printf "%d" / "%li" of `value`.
std::string format_int(long long value);

// A depth: "%d" when it is whole, else "%.1f".
std::string depth_text(double depth);

// A mix from its fractions: "21/35", or the oxygen percentage alone ("32")
// when there is no helium; percentages rounded half up.
std::string mix_text(double f_o2, double f_he);

}  // namespace brennic
