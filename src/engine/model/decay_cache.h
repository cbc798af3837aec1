#pragma once

#include "engine/model/internal_only.h"

#include <array>

#include "engine/tissue_snapshot.h"

namespace brennic {

// exp(−k·t) of every compartment for one time step.
struct DecayFactors {
  double minutes = 0.0;
  CompartmentArray he{};
  CompartmentArray n2{};
};

// The decay factors of the last few time steps. A decompression repeats
// the same steps (the minimum stop time, the travel between stops) many
// times; their exponentials are computed once.
class DecayCache {
 public:
  const DecayFactors& factors(double minutes);

 private:
  static constexpr int kEntries = 8;
  std::array<DecayFactors, kEntries> entries_{};
  int used_ = 0;
  int next_ = 0;
  std::size_t last_ = 0;  // the entry found last: most steps repeat it
};

}  // namespace brennic
