#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "plan/decimal_text.h"
#include "plan/plan_builder.h"

namespace brennic {
namespace {

bool interval_given(const std::string& text) { return !text.empty() && text.find('-') == std::string::npos; }

// A whole number read from a box; the boxes hold no "-" here, so it is >= 0.
std::int64_t whole_minutes(const std::string& text, std::int64_t minutes_per_unit) {
  constexpr double kCap = 1.0e12;  // far beyond any int32 interval, still exact
  return static_cast<std::int64_t>(std::trunc(std::fmin(parse_decimal(text), kCap))) * minutes_per_unit;
}

}  // namespace

int surface_interval_minutes(const PlanPage& page) {
  if (!interval_given(page.si_days) || !interval_given(page.si_hours) || !interval_given(page.si_minutes)) {
    return -1;
  }
  const std::int64_t minutes =
      whole_minutes(page.si_days, 1440) + whole_minutes(page.si_hours, 60) + whole_minutes(page.si_minutes, 1);
  return static_cast<int>(std::min<std::int64_t>(minutes, std::numeric_limits<int>::max()));
}

}  // namespace brennic
