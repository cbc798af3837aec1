#pragma once

#include "app/calc_state.h"
#include "app/message_box.h"
#include "engine/tissue_snapshot.h"
#include "plan/dive_plan.h"
#include "plan/plan_builder.h"
#include "settings_block/planner_settings.h"

namespace brennic {

// What the Save command works on; all owned by the frame.
struct SaveContext {
  CalcState& state;
  PlannerSettings& settings;
  const RateLines& rate_lines;
  TissueSnapshot& tissue_in;
  const TissueSnapshot& tissue_out;
  const DivePlan& plan;   // the plan last calculated (its surface interval)
  const PlanPage& page;   // the current page, its lines as they stand now
};

struct SaveResult {
  MessageBoxText message;
  bool open_dive_log = false;  // show the dive log after the message
};

// Saves the last calculated dive: the tissue file, then (when that was
// written) tissue_in and the settings block with last_dive_elevation, then
// the log line. Refused without a calculated plan and after a first Save.
SaveResult run_save(const SaveContext& context);

}  // namespace brennic
