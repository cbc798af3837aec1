#include <gtest/gtest.h>

#include "results/row_texts.h"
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

// Deco time is what the stop rows' Stop column adds up to; the texts are
// the table's, with seconds only below one-minute stops.
TEST(ScheduleSummary, DecoTimeAndTheTextsOfTheTable) {
  Schedule schedule;
  schedule.metric = true;
  schedule.rows = {row(RowKind::descent, 60, 3), row(RowKind::level, 60, 25), row(RowKind::ascent, 21, 29.5),
                   row(RowKind::stop, 21, 30.5), row(RowKind::stop, 6, 40), row(RowKind::surface, 0, 40.75)};
  schedule.rows[3].time = 1.0;
  schedule.rows[4].time = 9.5;
  EXPECT_EQ(summarise(schedule).deco_time, 10.5);

  const SummaryTexts whole = summary_texts(schedule, true);
  EXPECT_EQ(whole.first_stop, "21 m");
  EXPECT_EQ(whole.deco_time, format_minutes(10.5, false));
  const SummaryTexts seconds = summary_texts(schedule, false);
  EXPECT_EQ(seconds.run_time, "40:45");
  EXPECT_EQ(seconds.ascent_time, "15:45");
  EXPECT_EQ(seconds.deco_time, "10:30");

  schedule.metric = false;
  schedule.rows = {row(RowKind::descent, 60, 2), row(RowKind::level, 60, 20), row(RowKind::surface, 0, 22)};
  EXPECT_EQ(summary_texts(schedule, true).first_stop, "none");
  EXPECT_EQ(summary_texts(schedule, true).deco_time, "0");
}

}  // namespace
}  // namespace brennic
