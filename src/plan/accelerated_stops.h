#pragma once

#include "plan/plan_work.h"
#include "settings_block/planner_settings.h"

namespace brennic {

// Open-circuit plans ending on oxygen with "Accelerate Stops" on: the depths
// of the two stops above the first deco gas of each enabled class.
void add_accelerated_stops(PlanWork& work, const PlannerSettings& settings, DivePlan& plan);

}  // namespace brennic
