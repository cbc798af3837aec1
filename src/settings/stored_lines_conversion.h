#pragma once

#include <string>

#include "settings_block/depth_conversion.h"

namespace brennic {

// After a change of the depth unit: the stored lines of both plan pages
// ("OCLine_", "OCDLine_", "CCLine_", "CCDLine_") converted as
// convert_plan_lines does, both pages in one edit of the settings file.
// Empty on success; otherwise what failed, the stored lines as they were.
std::string convert_stored_plan_lines(DepthDirection direction);

}  // namespace brennic
