#pragma once

namespace brennic {

// Nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
// Values beyond the int range give the nearest int limit; NaN gives 0.
int round_half_away(double x);

// Truncation toward zero, saturating like round_half_away.
int truncate_to_int(double x);

// x minus x truncated toward zero; keeps the sign of x.
double fraction_part(double x);

}  // namespace brennic
