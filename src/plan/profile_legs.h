#pragma once

#include "plan/plan_work.h"
#include "settings_block/planner_settings.h"

namespace brennic {

// Travel and level legs from the level lines: one travel leg per rate band
// crossed between levels, one level leg per timed level.
bool add_profile_legs(PlanWork& work, const PlannerSettings& settings, DivePlan& plan,
                      PlanFailure& failure);

}  // namespace brennic
