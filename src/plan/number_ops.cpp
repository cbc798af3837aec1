#include "plan/number_ops.h"

#include <cmath>
#include <limits>

namespace brennic {
namespace {

// Converting a double outside the int range is undefined, so a depth of
// 1e308 typed into a line saturates instead.
int saturate_whole(double whole) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  if (std::isnan(whole)) return 0;
  if (whole >= static_cast<double>(kMax)) return kMax;
  if (whole <= static_cast<double>(kMin)) return kMin;
  return static_cast<int>(whole);
}

}  // namespace

int round_half_away(double x) { return saturate_whole(std::round(x)); }

int truncate_to_int(double x) { return saturate_whole(std::trunc(x)); }

double fraction_part(double x) { return x - std::trunc(x); }

long long truncate_whole(double x) {
  if (std::isnan(x)) return 0;
  constexpr double kLimit = 9.2233720368547758e18;  // 2^63
  if (x >= kLimit) return std::numeric_limits<long long>::max();
  if (x <= -kLimit) return std::numeric_limits<long long>::min();
  return static_cast<long long>(x);
}

long long round_half_up(double x) {
  const long long r = truncate_whole(x);
  return std::fabs(x - static_cast<double>(r)) >= 0.5 ? r + 1 : r;
}

}  // namespace brennic
