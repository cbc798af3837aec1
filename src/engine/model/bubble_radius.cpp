#include "engine/model/bubble_radius.h"

#include <cmath>

namespace brennic {

double solve_bubble_radius(double a, double b, double c, double low, double high) {
  RadiusSearch search(a, b, c, low, high);
  while (!search.done()) search.step();
  return search.radius();
}

}  // namespace brennic
