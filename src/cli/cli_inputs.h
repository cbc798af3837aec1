#pragma once

#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "plan/plan_builder.h"
#include "settings_block/planner_settings.h"
#include "settings_block/warning_limits.h"

namespace brennic {

// What the command line's options change: the stored (or default, or plan
// file's) settings and rate lines, the warning limits, and the page.
struct CliPlanInputs {
  PlannerSettings& settings;
  RateLines& rate_lines;
  WarningLimits& limits;
  PlanPage& page;
};

// The plan input of the command line applied in the order given, on top of
// the stored (or default) settings and rate lines: every line checked and
// written in its canonical form, every --set checked against its field's
// range, and a change of units (--units, depth_unit, volume_unit) converting
// the settings, the rate lines and the lines given so far exactly as the
// Units page does. A warning limit is set by its name like a settings field.
// Each value given before a unit change and converted by it is described in
// `notes`. Returns the first problem (a usage error), or an empty string.
std::string apply_cli_inputs(const std::vector<CliInput>& inputs, const CliPlanInputs& given,
                             std::vector<std::string>& notes);

}  // namespace brennic
