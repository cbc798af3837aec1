#include "results/schedule_summary.h"

namespace brennic {

ScheduleSummary summarise(const Schedule& schedule) {
  ScheduleSummary summary;
  if (schedule.rows.empty()) return summary;
  summary.run_time = schedule.rows.back().run_time;
  double bottom_end = 0.0;
  for (const ScheduleRow& row : schedule.rows) {
    if (row.kind == RowKind::level) bottom_end = row.run_time;
    if (row.kind == RowKind::stop && !summary.first_stop) summary.first_stop = row.end_depth;
  }
  summary.ascent_time = summary.run_time - bottom_end;
  return summary;
}

}  // namespace brennic
