#pragma once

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
};

double solve_bubble_radius(double a, double b, double c, double low, double high);

}  // namespace brennic
