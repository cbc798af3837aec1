#pragma once

#include <string>
#include <string_view>

#include "settings_block/planner_settings.h"

namespace brennic {

// Sets one settings field by its name from a text, raw (no unit
// conversion). Returns an empty string on success, else what is wrong.
// depth_unit also sets metric.
std::string set_settings_field(PlannerSettings& settings, std::string_view name,
                               std::string_view value);

}  // namespace brennic
