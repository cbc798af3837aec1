#pragma once

#include "engine/model/internal_only.h"

#include <vector>

#include "engine/tissue_snapshot.h"

namespace brennic {

// Boyle-compensated gradients already solved under the allowable gradients
// in force. The final pass stops at the depths the last trial ascent
// stopped at, with the same gradients; their bubble radii are solved once.
class BoyleCache {
 public:
  BoyleCache();

  // The gradients for a stop, or null when they have not been solved yet
  // under these allowable gradients.
  const CompartmentArray* find(double first_stop, double depth, double step,
                               const CompartmentArray& allow_he, const CompartmentArray& allow_n2,
                               const CompartmentArray** deco_n2);
  void store(double first_stop, double depth, double step, const CompartmentArray& deco_he,
             const CompartmentArray& deco_n2);
  // Nothing solved before holds any more (a new calculation).
  void forget();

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
  std::vector<Entry> entries_;
};

}  // namespace brennic
