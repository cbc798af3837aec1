#include "plan/deep_step.h"

#include <cmath>
#include <cstdint>

#include "plan/number_ops.h"

namespace brennic {
namespace {

// Tenths of a depth unit: 30 m or 100 ft.
constexpr std::int64_t kMetricLimit = 300;
constexpr std::int64_t kFeetLimit = 1000;

bool other_band_begins_at(const BandList& ascent, double depth) {
  for (int i = 1; i < ascent.count; ++i) {
    if (ascent[i].from_depth == depth) return true;
  }
  return false;
}

int band_holding(const BandList& ascent, double depth) {
  for (int i = 0; i < ascent.count; ++i) {
    if (ascent[i].from_depth >= depth && depth > ascent[i].to_depth) return i;
  }
  return -1;
}

}  // namespace

std::optional<double> deep_step_depth(double max_depth, double stop_step, bool metric) {
  const double s = stop_step;
  const std::int64_t start = round_half_away(10.0 * s * std::trunc(std::trunc((max_depth - s) * 0.5) / s));
  const std::int64_t step = round_half_away(10.0 * s);
  const std::int64_t limit = metric ? kMetricLimit : kFeetLimit;
  if (step < 1) return std::nullopt;
  // K grows by P until it is at least the limit and a multiple of 2P. Once
  // past the limit K is positive, so one more step settles it exactly when K
  // is a multiple of P; otherwise stepping would never end.
  std::int64_t k = start;
  if (k < limit) k += (limit - k + step - 1) / step * step;
  if (k % (2 * step) != 0) {
    if (k % step != 0) return std::nullopt;
    k += step;
  }
  return static_cast<double>(k / 10);
}

void apply_deep_step(BandList& ascent, double deep_step, double stop_step) {
  if (ascent[0].from_depth < deep_step) ascent[0].from_depth = deep_step;
  if (!other_band_begins_at(ascent, deep_step)) {
    const int holder = band_holding(ascent, deep_step);
    if (holder >= 0) {
      RateBand below = ascent[holder];
      below.from_depth = deep_step;
      ascent[holder].to_depth = deep_step;
      list_insert(ascent, holder + 1, below);
    }
  }
  for (RateBand& band : ascent) {
    if (band.to_depth >= deep_step) band.stop_step = 2.0 * stop_step;
  }
}

}  // namespace brennic
