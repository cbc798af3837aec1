#include "results/number_text.h"

#include <cmath>
#include <limits>

namespace brennic {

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
