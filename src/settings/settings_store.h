#pragma once

#include "settings_block/planner_settings.h"

namespace brennic {

// Reads "vpm_config" and the "ClimbLine_"/"SinkLine_" series. True only when
// a usable block of exactly 288 bytes was stored; otherwise `settings` keeps
// its contents. Each value is taken on its own: in a store damaged by hand,
// what can still be read serves. Either list without a stored first line
// gets its default line.
bool load_settings(PlannerSettings& settings, RateLines& rate_lines);

// Writes the block and both rate-line series; failures are silent. A store
// that could not be read is written all the same, which repairs it.
void save_settings(const PlannerSettings& settings, const RateLines& rate_lines);

}  // namespace brennic
