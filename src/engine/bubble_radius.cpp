#include "engine/bubble_radius.h"

#include <cmath>

namespace brennic {

namespace {

constexpr int kMaxIterations = 300;

}  // namespace

RadiusSearch::RadiusSearch(double a, double b, double c, double low, double high)
    : a_(a), b_(b), c_(c) {
  const double f_low = f(low);
  if (f_low == 0) {
    finish(low);
    return;
  }
  const double f_high = f(high);
  if (f_high == 0) {
    finish(high);
    return;
  }
  r_neg_ = f_low < 0 ? low : high;
  r_pos_ = f_low < 0 ? high : low;
  r_ = (low + high) * 0.5;
  dx_old_ = std::fabs(high - low);
  dx_ = dx_old_;
  f_ = f(r_);
  df_ = df(r_);
}

void RadiusSearch::step() {
  if (iterations_++ == kMaxIterations) return finish(r_);
  const bool newton = ((r_ - r_pos_) * df_ - f_) * ((r_ - r_neg_) * df_ - f_) < 0 &&
                      std::fabs(f_ * 2.0) <= std::fabs(df_ * dx_old_);
  dx_old_ = dx_;
  if (newton) {
    dx_ = f_ / df_;
    const double r_prev = r_;
    r_ = r_ - dx_;
    if (r_ == r_prev) return finish(r_);
  } else {
    dx_ = (r_pos_ - r_neg_) * 0.5;
    r_ = dx_ + r_neg_;
    if (r_ == r_neg_) return finish(r_);
  }
  if (std::fabs(dx_) < 1.0e-12) return finish(r_);
  f_ = f(r_);
  df_ = df(r_);
  if (f_ < 0) {
    r_neg_ = r_;
  } else {
    r_pos_ = r_;
  }
}

double solve_bubble_radius(double a, double b, double c, double low, double high) {
  RadiusSearch search(a, b, c, low, high);
  while (!search.done()) search.step();
  return search.radius();
}

}  // namespace brennic
