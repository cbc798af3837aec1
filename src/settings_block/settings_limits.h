#pragma once

#include "settings_block/planner_settings.h"

namespace brennic {

// True when every enumerated field holds one of its listed values
// (min_stop_index 0..3, conservatism 0..5, model 0..2, depth_unit,
// volume_unit, water_type and setpoint_unit 0..1) and every double is
// finite. A stored block that fails this is refused as a whole: some of
// these fields index fixed tables downstream.
bool settings_usable(const PlannerSettings& settings);

}  // namespace brennic
