#pragma once

#include <string>

#include "engine/tissue_snapshot.h"

namespace brennic::testing {

// A snapshot every check accepts: plausible tensions, gradients and
// crushing pressures in feet, `tension` in every nitrogen compartment.
inline TissueSnapshot usable_snapshot(double tension, double cns = 12.5) {
  TissueSnapshot snapshot;
  snapshot.max_gradient.fill(3.25);
  snapshot.adj_crush_n2.fill(40.0);
  snapshot.adj_crush_he.fill(35.0);
  snapshot.g_init_n2.fill(19.5);
  snapshot.g_init_he.fill(22.75);
  snapshot.p_n2.fill(tension);
  snapshot.p_he.fill(1.5);
  snapshot.cns = cns;
  snapshot.flags = kSnapshotValid | kSnapshotFeet;
  return snapshot;
}

// The snapshot's 912 bytes as stored.
inline std::string image_of(const TissueSnapshot& snapshot) {
  return std::string(reinterpret_cast<const char*>(&snapshot), kTissueSnapshotSize);
}

}  // namespace brennic::testing
