#pragma once

#include <cmath>

namespace brennic {

// Tension after t minutes of an inspired pressure starting at pi0 and
// changing by rate per minute (Schreiner).
inline double schreiner_tension(double pi0, double rate, double t, double k, double p0) {
  const double inv_k = 1.0 / k;
  return ((t - inv_k) * rate + pi0) - std::exp(-(t * k)) * ((pi0 - p0) - inv_k * rate);
}

// Tension after t minutes at a constant inspired pressure (Haldane).
inline double haldane_tension(double p0, double pi, double k, double t) {
  return (1.0 - std::exp(-(k * t))) * (pi - p0) + p0;
}

}  // namespace brennic
