#pragma once

#include <string>

#include "settings_block/planner_settings.h"

namespace brennic {

// The model and conservatism label of the plan page: "VPM-B +2" with the
// defaults; "VPM" for any model number other than 1 and 2.
std::string status_text(const PlannerSettings& settings);

}  // namespace brennic
