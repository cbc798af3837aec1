#pragma once

namespace brennic {

// Nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
// Values beyond the int range give the nearest int limit; NaN gives 0.
int round_half_away(double x);

// Truncation toward zero, saturating like round_half_away.
int truncate_to_int(double x);

// x minus x truncated toward zero; keeps the sign of x.
double fraction_part(double x);

// x truncated toward zero, saturated to the range of long long (NaN gives 0).
long long truncate_whole(double x);

// Nearest whole number, halves up; for the non-negative values rows and
// reports pass.
long long round_half_up(double x);

}  // namespace brennic
