#include "contingency/schedule_totals.h"

#include <algorithm>

namespace brennic {

ScheduleTotals schedule_totals(const Schedule& schedule) {
  ScheduleTotals totals;
  const auto& rows = schedule.rows;
  if (rows.empty()) return totals;
  totals.run_time = rows.back().run_time;
  const auto is_level = [](const ScheduleRow& row) { return row.kind == RowKind::level; };
  const auto last_level = std::find_if(rows.rbegin(), rows.rend(), is_level);
  const auto ascent = last_level == rows.rend() ? rows.begin() : last_level.base();
  const double left_bottom = last_level == rows.rend() ? 0.0 : last_level->run_time;
  totals.deco_time = totals.run_time - left_bottom;
  const auto first_stop =
      std::find_if(ascent, rows.end(), [](const ScheduleRow& row) { return row.kind == RowKind::stop; });
  if (first_stop != rows.end()) totals.first_stop = first_stop->end_depth;
  return totals;
}

}  // namespace brennic
