#pragma once

#include "settings/planner_settings.h"

namespace brennic {

// Reads "vpm_config" and the "ClimbLine_"/"SinkLine_" series. True only when
// a usable block of exactly 288 bytes was stored; otherwise `settings` keeps
// its contents. Either list without a stored first line gets its default line.
bool load_settings(PlannerSettings& settings, RateLines& rate_lines);

// Writes the block and both rate-line series; failures are silent.
void save_settings(const PlannerSettings& settings, const RateLines& rate_lines);

}  // namespace brennic
