#pragma once

#include "engine/model/internal_only.h"

#include <cstring>

#include "engine/tissue_snapshot.h"

namespace brennic {

// Two compartments at a time: the same operations in the same order, lane by lane.
using Lanes = double __attribute__((vector_size(16)));

inline Lanes lanes_at(const CompartmentArray& values, int i) {
  Lanes pair;
  std::memcpy(&pair, &values[static_cast<std::size_t>(i)], sizeof pair);
  return pair;
}

inline void store_lanes(CompartmentArray& values, int i, const Lanes& pair) {
  std::memcpy(&values[static_cast<std::size_t>(i)], &pair, sizeof pair);
}

}  // namespace brennic
