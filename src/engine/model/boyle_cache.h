#pragma once

#include "engine/model/internal_only.h"

#include <vector>

#include "engine/tissue_snapshot.h"

namespace brennic {

// What a compensation depends on besides the stop: the pressures at the
// surface and the scale of depth units.
struct BoylePressures {
  double barometric_pressure = 0.0;  // depth units
  double altitude_offset = 0.0;      // depth units
  double units_per_atm = 0.0;
  double surface_tension_gamma = 0.0;

  friend bool operator==(const BoylePressures&, const BoylePressures&) = default;
};

// Boyle-compensated gradients already solved under the allowable gradients
// and pressures in force. The final pass stops at the depths the last trial
// ascent stopped at, with the same gradients; their bubble radii are solved
// once.
class BoyleCache {
 public:
  BoyleCache();

  // The gradients for a stop, or null when they have not been solved yet
  // under these allowable gradients and pressures.
  const CompartmentArray* find(double first_stop, double depth, double step,
                               const CompartmentArray& allow_he, const CompartmentArray& allow_n2,
                               const BoylePressures& pressures, const CompartmentArray** deco_n2);
  void store(double first_stop, double depth, double step, const CompartmentArray& deco_he,
             const CompartmentArray& deco_n2);

 private:
  struct Entry {
    double first_stop;
    double depth;
    double step;
    CompartmentArray deco_he;
    CompartmentArray deco_n2;
  };
  static constexpr std::size_t kCapacity = 256;

  CompartmentArray allow_he_{};
  CompartmentArray allow_n2_{};
  BoylePressures pressures_{};
  std::vector<Entry> entries_;
};

}  // namespace brennic
