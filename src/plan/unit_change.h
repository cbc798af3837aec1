#pragma once

#include <cstdint>

#include "settings_block/planner_settings.h"

namespace brennic {

inline constexpr double kLitresPerCubicFoot = 28.316847;
inline constexpr double kCubicFeetPerLitre = 0.03531466621266132;

// Switches depth_unit (0 feet, 1 metres) and metric. When the unit really
// changes, the elevations, stop depths, maximum O2 depth and every rate line
// ("%d-%d, %d") are converted with convert_depth_value.
void change_depth_unit(std::int32_t new_unit, PlannerSettings& settings, RateLines& rate_lines);

// Switches volume_unit (0 cubic feet, 1 litres); when it really changes the
// two breathing rates are converted.
void change_volume_unit(std::int32_t new_unit, PlannerSettings& settings);

}  // namespace brennic
