#pragma once

#include "plan/plan_work.h"

namespace brennic {

// Closed circuit: the travel legs after the last timed level become ascent
// waypoints in front of the deco gases (those deeper than the deepest deco
// gas), and the final ascent starts where the last remaining leg ends.
bool take_ccr_waypoints(PlanWork& work, DivePlan& plan, PlanFailure& failure);

}  // namespace brennic
