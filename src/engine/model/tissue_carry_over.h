#pragma once

#include "engine/model/internal_only.h"

#include "plan/dive_plan.h"

namespace brennic {

// The surface interval of a repetitive dive around a move to a higher
// elevation, in the order the phases are breathed.
struct SurfaceIntervalPhases {
  double before = 0.0;  // at the elevation the diver came from
  double travel = 0.0;
  double after = 0.0;   // at the dive elevation
};

SurfaceIntervalPhases split_surface_interval(const AltitudeInfo& altitude, double surface_interval);

}  // namespace brennic
