#pragma once

namespace brennic {

// Radius r with ((a·r − b)·r)·r − c = 0 between low and high: Newton steps
// safeguarded by bisection, ending by tolerance or after a bounded number of
// iterations with the last estimate.
double solve_bubble_radius(double a, double b, double c, double low, double high);

}  // namespace brennic
