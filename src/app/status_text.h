#pragma once

#include <string>

#include "settings_block/model_choice.h"
#include "settings_block/planner_settings.h"

namespace brennic {

// The model label of the plan page: the bubble model with its conservatism
// ("VPM-B +2" with the defaults; "VPM" for any model number other than 1
// and 2), or "ZH-L16C GF 30/70".
std::string status_text(const PlannerSettings& settings, const ModelChoice& model = {});

}  // namespace brennic
