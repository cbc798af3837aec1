#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "results/row_texts.h"
#include "support/reference_dives.h"
#include "ui/pictures/profile_frame.h"
#include "ui/pictures/profile_shape.h"

namespace brennic {
namespace {

Schedule calculated(const testing::PlanLines& lines) {
  const testing::CalculatedPlan dive = testing::calculate_lines(lines);
  EXPECT_TRUE(dive.ok()) << dive.message();
  return dive.schedule();
}

std::vector<std::string> switch_names(const ProfileShape& shape, const SeriesShape& series) {
  std::vector<std::string> names;
  for (const ProfileSwitch& change : series.switches) {
    names.push_back(shape.mixes[static_cast<std::size_t>(change.mix)]);
  }
  return names;
}

TEST(ProfileShape, EveryStopRowIsOneLevelStepHeldForItsShownTime) {
  const Schedule schedule = calculated(testing::trimix_100m_lines());
  const ProfileShape shape = profile_shape(schedule);
  ASSERT_EQ(shape.series.size(), 1u);
  const std::vector<const ProfileLeg*> steps = stop_steps(shape.series[0]);
  std::vector<int> stop_rows;
  for (std::size_t i = 0; i < schedule.rows.size(); ++i) {
    if (schedule.rows[i].kind == RowKind::stop) stop_rows.push_back(static_cast<int>(i));
  }
  ASSERT_EQ(stop_rows.size(), 27u) << "81 m up to 3 m in 3 m stops";
  ASSERT_EQ(steps.size(), stop_rows.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const ProfileLeg& step = *steps[i];
    const ScheduleRow& row = schedule.rows[static_cast<std::size_t>(stop_rows[i])];
    SCOPED_TRACE("stop at " + std::to_string(row.end_depth));
    EXPECT_EQ(step.row, stop_rows[i]);
    EXPECT_EQ(step.turn.depth, row.end_depth) << "level at the stop's depth";
    EXPECT_EQ(step.end.depth, row.end_depth);
    EXPECT_EQ(step.end.minutes, row.run_time);
    EXPECT_NEAR(step.end.minutes - step.turn.minutes, row.time, 1e-9) << "held for the time the table shows";
    EXPECT_EQ(step.time_text, row_texts(row).time_text);
    // The diver leaves the stop before at its run time: a riser, then the step.
    EXPECT_EQ(step.start.minutes, step.turn.minutes);
  }
  EXPECT_EQ(steps.front()->time_text, "0:53");
  EXPECT_EQ(steps.back()->time_text, "34");
}

TEST(ProfileShape, LegsRunFromTheSurfaceBackToTheSurfaceWithoutAGap) {
  for (const testing::PlanLines& lines : {testing::trimix_100m_lines(), testing::rebreather_90m_lines()}) {
    const Schedule schedule = calculated(lines);
    const ProfileShape shape = profile_shape(schedule);
    const SeriesShape& series = shape.series.at(0);
    ASSERT_EQ(series.legs.size(), schedule.rows.size());
    DivePoint here;
    for (const ProfileLeg& leg : series.legs) {
      EXPECT_EQ(leg.start.minutes, here.minutes);
      EXPECT_EQ(leg.start.depth, here.depth);
      EXPECT_LE(leg.start.minutes, leg.turn.minutes);
      EXPECT_LE(leg.turn.minutes, leg.end.minutes);
      here = leg.end;
    }
    EXPECT_EQ(here.depth, 0.0);
    EXPECT_EQ(here.minutes, schedule.rows.back().run_time);
  }
}

TEST(ProfileShape, TheLegendNamesEachGasOnceAndEachSwitchIsMarkedWhereItHappens) {
  const ProfileShape shape = profile_shape(calculated(testing::trimix_100m_lines()));
  EXPECT_EQ(shape.mixes, (std::vector<std::string>{"10/70", "21/35", "50", "100"}));
  const SeriesShape& series = shape.series[0];
  EXPECT_EQ(switch_names(shape, series), (std::vector<std::string>{"21/35", "50", "100"}));
  ASSERT_EQ(series.switches.size(), 3u);
  // On arrival at the stop, in the gas breathed on the way there.
  EXPECT_EQ(series.switches[0].at.depth, 57.0);
  EXPECT_EQ(series.switches[1].at.depth, 21.0);
  EXPECT_EQ(series.switches[2].at.depth, 6.0);
  const ProfileLeg& at_21 = series.legs[static_cast<std::size_t>(series.switches[1].row)];
  EXPECT_EQ(at_21.travel_mix, 1);
  EXPECT_EQ(at_21.hold_mix, 2);
  EXPECT_TRUE(shape.metric);
}

TEST(ProfileShape, LoopLegsNameTheirSetpointAndBailoutIsOpenCircuit) {
  const ProfileShape shape = profile_shape(calculated(testing::rebreather_90m_lines()));
  EXPECT_EQ(shape.mixes, (std::vector<std::string>{"CC 0.70 on 10/50", "CC 1.30 on 10/50", "OC 10/50", "OC 21/35",
                                                   "OC 50", "OC 100"}));
  EXPECT_EQ(switch_names(shape, shape.series[0]),
            (std::vector<std::string>{"CC 1.30 on 10/50", "OC 10/50", "OC 21/35", "OC 50", "OC 100"}));
}

TEST(ProfileShape, TheCeilingRunsFromTheLevelThroughEveryStopAndClearsTheNextStop) {
  const Schedule schedule = calculated(testing::trimix_100m_lines());
  const ProfileShape shape = profile_shape(schedule);
  const SeriesShape& series = shape.series[0];
  ASSERT_EQ(series.ceiling_runs.size(), 1u);
  const std::vector<DivePoint>& ceiling = series.ceiling_runs[0];
  ASSERT_EQ(ceiling.size(), 1u + stop_steps(series).size()) << "the level's end and every stop's end";
  EXPECT_EQ(ceiling.front().minutes, 25.0);
  EXPECT_GT(ceiling.front().depth, 78.0) << "deep enough to make the first stop at 81 m";
  std::size_t point = 1;
  for (std::size_t i = 0; i + 1 < schedule.rows.size(); ++i) {
    const ScheduleRow& row = schedule.rows[i];
    if (row.kind != RowKind::stop) continue;
    const ScheduleRow& next = schedule.rows[i + 1];
    EXPECT_EQ(ceiling[point].minutes, row.run_time);
    EXPECT_EQ(ceiling[point].depth, row.ceiling);
    ++point;
    // Why the stop ended: the ceiling lets the diver up to the next stop
    // (here always one stop size up; the surface after the last).
    EXPECT_EQ(next.end_depth, next.kind == RowKind::surface ? 0.0 : row.end_depth - 3.0);
    EXPECT_LE(row.ceiling, next.end_depth) << "stop at " << row.end_depth;
  }
}

TEST(ProfileShape, ASecondScheduleSharesTheGasesAndHasItsOwnEntryAndLine) {
  testing::PlanLines longer = testing::trimix_100m_lines();
  longer.page.level_lines = {"100, 30, 10/70"};
  std::vector<ProfileSeries> series;
  series.push_back({calculated(testing::trimix_100m_lines()), "25 min", ProfileLine::solid, true});
  series.push_back({calculated(longer), "30 min", ProfileLine::dashed, false});
  const ProfileShape shape = profile_shape(std::move(series));
  ASSERT_EQ(shape.series.size(), 2u);
  EXPECT_EQ(shape.mixes, (std::vector<std::string>{"10/70", "21/35", "50", "100"}));
  EXPECT_EQ(shape.series[1].name, "30 min");
  EXPECT_EQ(shape.series[1].line, ProfileLine::dashed);
  EXPECT_EQ(shape.last_minutes, shape.series[1].schedule.rows.back().run_time);
  EXPECT_GT(shape.last_minutes, shape.series[0].schedule.rows.back().run_time);
  EXPECT_EQ(shape.deepest, 100.0);
}

TEST(ProfileShape, APointFindsTheRowOfTheNearestLineAtThatRunTime) {
  testing::PlanLines shallow = testing::trimix_100m_lines();
  shallow.page.level_lines = {"60, 25, 18/45"};
  shallow.page.deco_lines = {"50", "100"};
  std::vector<ProfileSeries> series;
  series.push_back({calculated(testing::trimix_100m_lines()), "100 m", ProfileLine::solid, true});
  series.push_back({calculated(shallow), "60 m", ProfileLine::dashed, true});
  const ProfileShape shape = profile_shape(std::move(series));
  ProfileFrame frame;
  frame.plot = QRectF(0, 0, 1000, 500);
  frame.minutes_span = 200;
  frame.depth_span = 100;
  const auto hit_at = [&](double minutes, double depth) {
    return profile_hit(shape, frame, frame.at({minutes, depth}));
  };
  const auto deep = hit_at(15.0, 99.0);
  ASSERT_TRUE(deep);
  EXPECT_EQ(deep->series, 0);
  EXPECT_EQ(shape.series[0].schedule.rows[static_cast<std::size_t>(deep->row)].kind, RowKind::level);
  const auto shallower = hit_at(15.0, 59.0);
  ASSERT_TRUE(shallower);
  EXPECT_EQ(shallower->series, 1);
  const auto stop = hit_at(72.0, 22.0);
  ASSERT_TRUE(stop);
  const ScheduleRow& row = shape.series[static_cast<std::size_t>(stop->series)].schedule.rows[static_cast<std::size_t>(stop->row)];
  EXPECT_EQ(row.kind, RowKind::stop);
  EXPECT_FALSE(profile_hit(shape, frame, QPointF(-5, 10))) << "outside the plot";
  EXPECT_FALSE(hit_at(199.0, 10.0)) << "after both dives";
}

}  // namespace
}  // namespace brennic
