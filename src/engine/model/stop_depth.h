#pragma once

#include "engine/model/internal_only.h"

#include <cmath>

#include "plan/number_ops.h"

namespace brennic {

// The first stop for a ceiling: the ceiling rounded up to whole stop sizes.
inline double round_up_to_step(double ceiling, double step) {
  const double stops = ceiling / step;
  double depth = std::trunc(stops) * step;
  if (fraction_part(stops) > 0) depth = depth + step;
  return depth;
}

}  // namespace brennic
