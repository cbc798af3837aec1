#pragma once

#include <ostream>
#include <vector>

#include "cli/cli_options.h"
#include "engine/tissue_snapshot.h"
#include "plan/cylinders.h"
#include "plan/plan_builder.h"
#include "settings_block/model_choice.h"
#include "settings_block/warning_limits.h"

namespace brennic {

// What --compare calculates from: the inputs of a plan as gathered.
struct CompareInputs {
  const PlannerSettings& settings;
  const ModelChoice& model;
  const RateLines& rate_lines;
  const PlanPage& page;
  const TissueSnapshot& tissue_in;
  const WarningLimits& limits;  // each schedule's warnings are read against them
  const std::vector<MixCylinders>& cylinders;  // each schedule's gas is checked against them
};

// --compare MODEL-A MODEL-B: the plan under both models from the same
// state, printed side by side. Returns the exit status: 0 with both
// schedules, 1 when the plan was refused or a calculation failed, 2 for a
// model that cannot be read, 3 with --strict when either schedule carries a
// danger.
int run_compare(const CliOptions& options, const CompareInputs& in, std::ostream& out, std::ostream& err);

}  // namespace brennic
