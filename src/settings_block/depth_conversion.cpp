#include "settings_block/depth_conversion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace brennic {
namespace {

constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();

std::optional<std::int64_t> paired_depth(std::int64_t depth, DepthDirection direction) {
  const bool to_metres = direction == DepthDirection::to_metres;
  for (const MetricPair& pair : metric_pairs) {
    if ((to_metres ? pair.feet : pair.metres) == depth) return to_metres ? pair.metres : pair.feet;
  }
  return std::nullopt;
}

std::int32_t saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp(value, kLowest, kHighest));
}

}  // namespace

std::int32_t convert_depth_value(double value, DepthDirection direction) {
  if (value == 0.0 || std::isnan(value)) return 0;
  const double truncated = std::clamp(std::trunc(value), static_cast<double>(kLowest),
                                      static_cast<double>(kHighest));
  const auto c = static_cast<std::int64_t>(truncated);
  if (const auto paired = paired_depth(c, direction)) return saturated(*paired);
  if (c % 10 == 0) {
    if (const auto paired = paired_depth(c / 10, direction)) return saturated(10 * *paired);
  }
  return saturated(direction == DepthDirection::to_metres ? c / 3 : c * 3);
}

}  // namespace brennic
