#pragma once

#include "plan/deco_gases.h"
#include "plan/dive_plan.h"
#include "plan/plan_builder.h"
#include "plan/pointer_list.h"
#include "plan/rate_bands.h"

namespace brennic {

// What plan assembly works on between its steps; gone when build_plan returns.
struct PlanWork {
  bool closed_circuit = false;
  TextList level_lines;
  TextList deco_lines;
  TextList mix_texts;
  BandList descent;
  BandList ascent;
  DecoGasList deco_gases;
  double stop_step = 0.0;
  double last_stop = 0.0;
  double max_depth = 0.0;
  double ascent_start = 0.0;  // depth where the final ascent begins
};

// Adds a leg to the plan; refuses the plan when the leg table is full.
bool attach_leg(DivePlan& plan, const PlanSegment& leg, PlanFailure& failure);

}  // namespace brennic
