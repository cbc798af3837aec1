#include <gtest/gtest.h>

#include "results/schedule_summary.h"

namespace brennic {
namespace {

ScheduleRow row(RowKind kind, double depth, double run_time) {
  ScheduleRow r;
  r.kind = kind;
  r.end_depth = depth;
  r.run_time = run_time;
  return r;
}

TEST(ScheduleSummary, RunTimeAscentTimeAndTheFirstStop) {
  Schedule schedule;
  schedule.rows = {row(RowKind::descent, 60, 3),  row(RowKind::level, 60, 25), row(RowKind::ascent, 33, 28),
                   row(RowKind::stop, 30, 30),    row(RowKind::stop, 27, 32),  row(RowKind::stop, 3, 84),
                   row(RowKind::surface, 0, 84.3)};
  const ScheduleSummary summary = summarise(schedule);
  EXPECT_EQ(summary.run_time, 84.3);
  EXPECT_NEAR(summary.ascent_time, 59.3, 1e-12);
  ASSERT_TRUE(summary.first_stop.has_value());
  EXPECT_EQ(*summary.first_stop, 30.0) << "the arrival row is no stop";
}

TEST(ScheduleSummary, NoStopsAndNoRows) {
  Schedule schedule;
  EXPECT_FALSE(summarise(schedule).first_stop.has_value());
  EXPECT_EQ(summarise(schedule).run_time, 0.0);
  schedule.rows = {row(RowKind::descent, 18, 1), row(RowKind::level, 18, 30), row(RowKind::surface, 0, 32)};
  EXPECT_FALSE(summarise(schedule).first_stop.has_value());
  EXPECT_EQ(summarise(schedule).ascent_time, 2.0);
}

}  // namespace
}  // namespace brennic
