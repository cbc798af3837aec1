#include <gtest/gtest.h>

#include "contingency/schedule_totals.h"

namespace brennic {
namespace {

ScheduleRow row(RowKind kind, double depth, double run_time) {
  ScheduleRow r;
  r.kind = kind;
  r.end_depth = depth;
  r.run_time = run_time;
  return r;
}

TEST(ScheduleTotals, TheFirstStopIsThatOfTheAscentFromTheLastLevel) {
  Schedule schedule;
  schedule.rows = {row(RowKind::descent, 60, 3.3),  row(RowKind::level, 60, 20),   row(RowKind::ascent, 45, 21.7),
                   row(RowKind::stop, 45, 22.7),     row(RowKind::level, 40, 35),   row(RowKind::ascent, 21, 37.1),
                   row(RowKind::stop, 21, 38.1),     row(RowKind::stop, 18, 40.4),  row(RowKind::surface, 0, 62.4)};
  const ScheduleTotals totals = schedule_totals(schedule);
  EXPECT_EQ(totals.first_stop, 21.0) << "the stop between the levels is not the first stop of the ascent";
  EXPECT_EQ(totals.run_time, 62.4);
  EXPECT_EQ(totals.deco_time, 62.4 - 35.0);
}

TEST(ScheduleTotals, AnAscentWithoutStopsHasNoFirstStop) {
  Schedule schedule;
  schedule.rows = {row(RowKind::descent, 18, 1), row(RowKind::level, 18, 30), row(RowKind::surface, 0, 32)};
  const ScheduleTotals totals = schedule_totals(schedule);
  EXPECT_EQ(totals.first_stop, std::nullopt);
  EXPECT_EQ(totals.deco_time, 2.0);
  EXPECT_EQ(schedule_totals(Schedule{}).run_time, 0.0) << "no rows: nothing to read";
}

}  // namespace
}  // namespace brennic
