#pragma once

#include "settings_block/depth_conversion.h"

namespace brennic {

// After a change of the depth unit: the stored lines of both plan pages
// ("OCLine_", "OCDLine_", "CCLine_", "CCDLine_") converted as
// convert_plan_lines does.
void convert_stored_plan_lines(DepthDirection direction);

}  // namespace brennic
