#pragma once

#include "plan/plan_work.h"

namespace brennic {

// The ascent legs from work.ascent_start to the surface: a new leg at every
// band boundary and gas switch, with the last-stop adjustments. Refuses the
// plan when the legs do not fit the leg table, naming the last deco gas
// when it is the one the ascent can never reach.
bool add_final_ascent(PlanWork& work, DivePlan& plan, PlanFailure& failure);

}  // namespace brennic
