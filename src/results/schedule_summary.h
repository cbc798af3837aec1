#pragma once

#include <optional>

#include "engine/schedule.h"

namespace brennic {

// What a diver compares between two schedules of one dive. Times in
// minutes, depths in the schedule's depth units.
struct ScheduleSummary {
  double run_time = 0.0;             // at the surface
  double ascent_time = 0.0;          // from the end of the last level to the surface, stops included
  std::optional<double> first_stop;  // the first decompression stop; none without stops
};

ScheduleSummary summarise(const Schedule& schedule);

}  // namespace brennic
