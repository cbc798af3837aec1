#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "plan/decimal_text.h"
#include "plan/plan_builder.h"

namespace brennic {
namespace {

// "-" (or nothing) in a box: that part of the interval is not given.
bool part_given(const std::string& text) { return !text.empty() && text != "-"; }

// A whole number read from a box; a part not given, or below 0, counts as 0.
std::int64_t whole_minutes(const std::string& text, std::int64_t minutes_per_unit) {
  if (!part_given(text)) return 0;
  constexpr double kCap = 1.0e12;  // far beyond any int32 interval, still exact
  const double value = std::fmax(0.0, std::fmin(parse_decimal(text), kCap));
  return static_cast<std::int64_t>(std::trunc(value)) * minutes_per_unit;
}

}  // namespace

// A diver who gives any part of the interval has made a previous dive: a
// part left at "-" beside it is 0, never "no previous dive" (which would
// plan the dive as if fully desaturated).
int surface_interval_minutes(const PlanPage& page) {
  if (!part_given(page.si_days) && !part_given(page.si_hours) && !part_given(page.si_minutes)) {
    return -1;
  }
  const std::int64_t minutes =
      whole_minutes(page.si_days, 1440) + whole_minutes(page.si_hours, 60) + whole_minutes(page.si_minutes, 1);
  return static_cast<int>(std::min<std::int64_t>(minutes, std::numeric_limits<int>::max()));
}

bool is_interval_text(std::string_view text) {
  return text == "-" || (!text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos);
}

}  // namespace brennic
