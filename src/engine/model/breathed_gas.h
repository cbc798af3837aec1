#pragma once

#include "engine/model/internal_only.h"

namespace brennic {

// The gas actually breathed at a depth: fractions and ppO2 (atm).
struct BreathedGas {
  double o2 = 0.0;
  double he = 0.0;
  double n2 = 0.0;
  double ppo2 = 0.0;
};

}  // namespace brennic
