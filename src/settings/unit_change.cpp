#include "settings/unit_change.h"

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "settings/depth_conversion.h"

namespace brennic {
namespace {

// Part `index` of the text cut at every `separator`; empty when missing.
std::string_view part(std::string_view text, char separator, int index) {
  for (int i = 0; i < index; ++i) {
    const auto cut = text.find(separator);
    if (cut == std::string_view::npos) return {};
    text.remove_prefix(cut + 1);
  }
  return text.substr(0, text.find(separator));
}

// The signed whole part of a decimal text ("-12.5" reads -12); conversion
// truncates, so the fraction never matters.
double whole_part(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  double whole = 0.0;
  for (std::size_t i = negative ? 1 : 0;
       i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    whole = whole * 10.0 + (text[i] - '0');
  }
  return negative ? -whole : whole;
}

// "from-to, rate" converted field by field.
std::string converted_rate_line(std::string_view line, DepthDirection direction) {
  const std::string_view range = part(line, ',', 0);
  std::string_view rate = part(line, ',', 1);
  if (!rate.empty() && rate.front() == ' ') rate.remove_prefix(1);
  const auto convert = [direction](std::string_view field) {
    return std::to_string(convert_depth_value(whole_part(field), direction));
  };
  return convert(part(range, '-', 0)) + "-" + convert(part(range, '-', 1)) + ", " + convert(rate);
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
