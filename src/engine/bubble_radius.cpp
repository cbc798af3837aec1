#include "engine/bubble_radius.h"

#include <cmath>

namespace brennic {

namespace {

constexpr int kMaxIterations = 300;

struct Cubic {
  double a, b, c;
  double f(double r) const { return ((a * r - b) * r) * r - c; }
  double df(double r) const { return ((a * r) * 3.0 - b * 2.0) * r; }
};

}  // namespace

double solve_bubble_radius(double a, double b, double c, double low, double high) {
  const Cubic cubic{a, b, c};
  const double f_low = cubic.f(low);
  if (f_low == 0) return low;
  const double f_high = cubic.f(high);
  if (f_high == 0) return high;
  double r_neg = f_low < 0 ? low : high;
  double r_pos = f_low < 0 ? high : low;
  double r = (low + high) * 0.5;
  double dx_old = std::fabs(high - low);
  double dx = dx_old;
  double f = cubic.f(r);
  double df = cubic.df(r);
  for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
    const bool newton = ((r - r_pos) * df - f) * ((r - r_neg) * df - f) < 0 &&
                        std::fabs(f * 2.0) <= std::fabs(df * dx_old);
    dx_old = dx;
    if (newton) {
      dx = f / df;
      const double r_prev = r;
      r = r - dx;
      if (r == r_prev) return r;
    } else {
      dx = (r_pos - r_neg) * 0.5;
      r = dx + r_neg;
      if (r == r_neg) return r;
    }
    if (std::fabs(dx) < 1.0e-12) return r;
    f = cubic.f(r);
    df = cubic.df(r);
    if (f < 0) {
      r_neg = r;
    } else {
      r_pos = r;
    }
  }
  return r;
}

}  // namespace brennic
