#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/depth_conversion.h"

namespace brennic {

// Plan lines follow a change of the depth unit with the exact factors
// (×0.3048 to metres, ×3.28 to feet), not the stop grid of the settings: a
// dive depth is a measured depth. Results are whole numbers, rounded the
// safe way: a level never becomes shallower than typed, a switch depth never
// deeper.

// "200, 25, 18/45" in feet becomes "61, 25, 18/45"; the rest of the line
// (time, mix, setpoint or mark) stays as it is. A line whose depth is not a
// plain number stays as it is.
std::string converted_level_line(std::string_view line, DepthDirection direction);

// "50 70ft" becomes "50 21m". A line without a switch depth, or whose depth
// already carries the new unit, stays as it is; a depth without a unit is
// taken as the old unit and gets the new one.
std::string converted_deco_line(std::string_view line, DepthDirection direction);

// Both lists of one plan page.
void convert_plan_lines(std::vector<std::string>& level_lines, std::vector<std::string>& deco_lines,
                        DepthDirection direction);

}  // namespace brennic
