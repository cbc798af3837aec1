#include "plan/unit_change.h"

#include <string>
#include <string_view>
#include <vector>

#include "plan/line_forms.h"
#include "settings_block/depth_conversion.h"

namespace brennic {
namespace {

// "from-to, rate" converted field by field ("%d-%d, %d").
std::string converted_rate_line(std::string_view line, DepthDirection direction) {
  const RateLineNumbers numbers = read_rate_line(line);
  const auto convert = [direction](double field) {
    return std::to_string(convert_depth_value(field, direction));
  };
  return rate_line(convert(numbers.from_depth), convert(numbers.to_depth), convert(numbers.rate));
}

void convert_rate_lines(std::vector<std::string>& lines, DepthDirection direction) {
  for (std::string& line : lines) line = converted_rate_line(line, direction);
}

void convert_whole(std::int32_t& depth, DepthDirection direction) {
  depth = convert_depth_value(depth, direction);
}

void convert_double(double& depth, DepthDirection direction) {
  depth = convert_depth_value(depth, direction);
}

void convert_settings_depths(PlannerSettings& s, DepthDirection direction) {
  convert_whole(s.dive_elevation, direction);
  convert_whole(s.last_dive_elevation, direction);
  convert_whole(s.ascended_from, direction);
  convert_whole(s.average_elevation, direction);
  convert_double(s.stop_step, direction);
  convert_double(s.last_stop_oc, direction);
  convert_double(s.last_stop_ccr, direction);
  convert_double(s.max_depth_o2, direction);
}

}  // namespace

void change_depth_unit(std::int32_t new_unit, PlannerSettings& settings, RateLines& rate_lines) {
  if (new_unit != settings.depth_unit) {
    const DepthDirection direction = new_unit > 0 ? DepthDirection::to_metres : DepthDirection::to_feet;
    convert_settings_depths(settings, direction);
    convert_rate_lines(rate_lines.ascent_lines, direction);
    convert_rate_lines(rate_lines.descent_lines, direction);
  }
  settings.depth_unit = new_unit;
  settings.metric = new_unit > 0 ? 1 : 0;
}

void change_volume_unit(std::int32_t new_unit, PlannerSettings& settings) {
  if (new_unit != settings.volume_unit) {
    const double factor = new_unit == 1 ? kLitresPerCubicFoot : kCubicFeetPerLitre;
    settings.bottom_rmv *= factor;
    settings.deco_rmv *= factor;
  }
  settings.volume_unit = new_unit;
}

}  // namespace brennic
