#pragma once

#include <cmath>

namespace brennic {

// Tension after t minutes of an inspired pressure starting at pi0 and
// changing by rate per minute (Schreiner).
inline double schreiner_tension(double pi0, double rate, double t, double k, double p0) {
  const double inv_k = 1.0 / k;
  return ((t - inv_k) * rate + pi0) - std::exp(-(t * k)) * ((pi0 - p0) - inv_k * rate);
}

// Share of the way to a constant inspired pressure covered in t minutes.
inline double haldane_fraction(double k, double t) { return 1.0 - std::exp(-(k * t)); }

// Tension after a step that covers `fraction` of the way to pi.
inline double haldane_step(double p0, double pi, double fraction) { return fraction * (pi - p0) + p0; }

// Tension after t minutes at a constant inspired pressure (Haldane).
inline double haldane_tension(double p0, double pi, double k, double t) {
  return haldane_step(p0, pi, haldane_fraction(k, t));
}

}  // namespace brennic
