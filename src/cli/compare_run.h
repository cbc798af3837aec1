#pragma once

#include <ostream>

#include "cli/cli_options.h"
#include "engine/tissue_snapshot.h"
#include "plan/plan_builder.h"
#include "settings_block/model_choice.h"

namespace brennic {

// What --compare calculates from: the inputs of a plan as gathered.
struct CompareInputs {
  const PlannerSettings& settings;
  const ModelChoice& model;
  const RateLines& rate_lines;
  const PlanPage& page;
  const TissueSnapshot& tissue_in;
};

// --compare MODEL-A MODEL-B: the plan under both models from the same
// state, printed side by side. Returns the exit status: 0 with both
// schedules, 1 when the plan was refused or a calculation failed, 2 for a
// model that cannot be read.
int run_compare(const CliOptions& options, const CompareInputs& in, std::ostream& out, std::ostream& err);

}  // namespace brennic
