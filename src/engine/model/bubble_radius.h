#pragma once

#include "engine/model/internal_only.h"

#include <cmath>

namespace brennic {

// The search for a radius r with ((a·r − b)·r)·r − c = 0 between low and
// high: Newton steps safeguarded by bisection, ending by tolerance or after
// a bounded number of iterations with the last estimate. Held as a state so
// that two independent searches can advance side by side.
class RadiusSearch {
 public:
  RadiusSearch(double a, double b, double c, double low, double high);
  bool done() const { return done_; }
  double radius() const { return r_; }
  void step();

 private:
  double f(double r) const { return ((a_ * r - b_) * r) * r - c_; }
  double df(double r) const { return ((a_ * r) * 3.0 - b_ * 2.0) * r; }
  void finish(double r) {
    r_ = r;
    done_ = true;
  }

  double a_, b_, c_;
  double r_neg_ = 0.0, r_pos_ = 0.0;
  double r_ = 0.0, dx_ = 0.0, dx_old_ = 0.0;
  double f_ = 0.0, df_ = 0.0;
  int iterations_ = 0;
  bool done_ = false;

  static constexpr int kMaxIterations = 300;
};

// Defined here so that searches running side by side can be interleaved.
inline RadiusSearch::RadiusSearch(double a, double b, double c, double low, double high)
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

inline void RadiusSearch::step() {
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


double solve_bubble_radius(double a, double b, double c, double low, double high);

}  // namespace brennic
