#pragma once

#include <optional>

#include "engine/schedule.h"

namespace brennic {

// What a contingency row shows of a schedule besides its report values.
struct ScheduleTotals {
  // Depth units: the first stop of the final ascent; none when the ascent
  // from the last level needs no stop.
  std::optional<double> first_stop;
  double deco_time = 0.0;  // minutes from leaving the last level to the surface, stops included
  double run_time = 0.0;   // minutes, at the surface
};

ScheduleTotals schedule_totals(const Schedule& schedule);

}  // namespace brennic
