#include <gtest/gtest.h>

#include <cmath>

#include "support/engine_fixture.h"
#include "engine/deco_engine.h"
#include "results/number_text.h"
#include "results/row_values.h"
#include "results/schedule_row.h"

namespace brennic {
namespace {

TEST(RoundHalfUp, HalvesGoUp) {
  struct Case {
    double x;
    long long rounded;
  };
  const Case cases[] = {{0.0, 0}, {0.49, 0}, {0.5, 1}, {2.5, 3}, {32.5, 33}, {95.87, 96}, {99.999, 100}};
  for (const Case& c : cases) EXPECT_EQ(round_half_up(c.x), c.rounded) << c.x;
}

TEST(FormatMinutes, WholeMinutesAndSeconds) {
  struct Case {
    double minutes;
    bool seconds;
    const char* text;
  };
  const Case cases[] = {
      {3.0, true, "3:00"},     {12.5, false, "12"},    {45.5, false, "45"},  {0.5, true, "0:30"},
      {45.5, true, "45:30"},   {2.9999, true, "3:00"}, {4.0833, true, "4:05"},
      {0.16666666, true, "0:10"}, {59.995, true, "60:00"}, {125.0, false, "125"},
  };
  for (const Case& c : cases) EXPECT_EQ(format_minutes(c.minutes, c.seconds), c.text) << c.minutes;
}

TEST(DepthText, WholeDepthsWithoutDecimals) {
  EXPECT_EQ(depth_text(21.0), "21");
  EXPECT_EQ(depth_text(20.5), "20.5");
  EXPECT_EQ(depth_text(9.96), "10.0");
  EXPECT_EQ(depth_text(150.0), "150");
}

RowValues values(const char* label, double depth, double time, double run_time) {
  RowValues v;
  v.label = label;
  v.depth = depth;
  v.time = time;
  v.run_time = run_time;
  v.mix_text = "21/35";
  v.ppo2 = 1.234;
  v.end = 87.9;
  return v;
}

TEST(ScheduleRowText, ColumnsOfAStopRow) {
  const ScheduleRow row = format_schedule_row(values("Stp", 20.5, 3.0, 45.5), 1.0);
  EXPECT_EQ(row.label, "Stp");
  EXPECT_EQ(row.depth_text, "20.5");
  EXPECT_EQ(row.time_text, "3:00");
  EXPECT_EQ(row.run_text, "45");
  EXPECT_EQ(row.mix_text, "21/35");
  EXPECT_EQ(row.ppo2_text, "1.23");
  EXPECT_EQ(row.end_text, "87");
  EXPECT_EQ(row.extra_text, "-");
}

TEST(ScheduleRowText, SecondsDependOnTheMinimumStopAndTheTime) {
  struct Case {
    double min_stop;
    double time;
    double run_time;
    const char* time_text;
    const char* run_text;
  };
  const Case cases[] = {
      {1.0, 3.0, 45.5, "3:00", "45"},     {1.0, 12.5, 45.5, "12", "45"},
      {1.0, 9.5, 20.0, "9:30", "20"},     {0.5, 0.5, 45.5, "0:30", "45:30"},
      {0.5, 12.5, 45.5, "12:30", "45:30"}, {0.5, 2.9999, 10.0, "3:00", "10:00"},
  };
  for (const Case& c : cases) {
    const ScheduleRow row = format_schedule_row(values("Lvl", 30.0, c.time, c.run_time), c.min_stop);
    EXPECT_EQ(row.time_text, c.time_text) << c.min_stop << " " << c.time;
    EXPECT_EQ(row.run_text, c.run_text) << c.min_stop << " " << c.run_time;
  }
}

TEST(ScheduleRowText, TravelAndSurfaceRowsShowNoGasValues) {
  for (const char* label : {"Asc", "Des", "Sfc"}) {
    const ScheduleRow row = format_schedule_row(values(label, 0.0, 0.0, 61.0), 1.0);
    EXPECT_EQ(row.ppo2_text, "-") << label;
    EXPECT_EQ(row.end_text, "-") << label;
    EXPECT_EQ(row.depth_text, "-") << label;
    EXPECT_EQ(row.time_text, "-") << label;
    EXPECT_EQ(row.run_text, "61");
  }
  for (const char* label : {"Lvl", "Stp"}) {
    const ScheduleRow row = format_schedule_row(values(label, 10.0, 1.0, 61.0), 1.0);
    EXPECT_EQ(row.ppo2_text, "1.23") << label;
  }
}

TEST(ScheduleRowText, ExtraColumn) {
  RowValues v = values("Stp", 10.0, 1.0, 5.0);
  v.extra = 3.7;
  EXPECT_EQ(format_schedule_row(v, 1.0).extra_text, "3");
  v.extra = 0.0;
  EXPECT_EQ(format_schedule_row(v, 1.0).extra_text, "-");
}

TEST(ScheduleRowText, EngineAppendsRowsWithItsMinimumStop) {
  DecoEngine e;
  e.min_stop_now = 0.5;
  e.add_schedule_row(values("Stp", 20.0, 0.5, 45.5));
  e.min_stop_now = 1.0;
  e.add_schedule_row(values("Stp", 10.0, 1.0, 46.5));
  ASSERT_EQ(e.row_count, 2);
  ASSERT_EQ(e.rows.size(), 2u);
  EXPECT_EQ(e.rows[0].run_text, "45:30");
  EXPECT_EQ(e.rows[1].run_text, "46");
}

TEST(MixText, OxygenAndHeliumPercent) {
  EXPECT_EQ(mix_text(0.21, 0.35), "21/35");
  EXPECT_EQ(mix_text(0.32, 0.0), "32");
  EXPECT_EQ(mix_text(0.325, 0.0), "33");
  EXPECT_EQ(mix_text(1.0, 0.0), "100");
}

class RowValuesTest : public ::testing::Test {
 protected:
  DecoEngine e = testing::sea_level_engine();
};

TEST_F(RowValuesTest, OpenCircuitPpo2RoundedToHundredths) {
  const BreathedGas nitrox{0.32, 0.0, 0.68, 0.95};
  EXPECT_EQ(row_ppo2(e, 66.0, nitrox), static_cast<double>(round_half_up((33.066 + 66.0) * 0.32 / 33.066 * 100)) * 0.01);
  EXPECT_NEAR(row_ppo2(e, 66.0, nitrox), 0.96, 1e-12);
  e.altitude_offset = 3.0;
  EXPECT_EQ(row_ppo2(e, 66.0, nitrox),
            static_cast<double>(round_half_up(((3.0 + 33.066) + 66.0) * 0.32 / 33.066 * 100)) * 0.01);
}

TEST_F(RowValuesTest, ClosedCircuitShowsTheSetpointWhereTheLoopReachesIt) {
  e.breathing_mode = kBreathingClosedCircuit;
  e.setpoint_in_bar = true;
  e.select_breathing(1.3);  // 1.283 atm
  EXPECT_EQ(row_ppo2(e, 5.0, BreathedGas{1.0, 0.0, 0.0, 1.27}), 1.27);
  EXPECT_EQ(row_ppo2(e, 50.0, BreathedGas{0.5, 0.0, 0.5, 1.274}), 1.3);
  EXPECT_EQ(row_ppo2(e, 50.0, BreathedGas{0.5, 0.0, 0.5, 1.283}), 1.3);
  e.setpoint_in_bar = false;
  EXPECT_EQ(row_ppo2(e, 5.0, BreathedGas{1.0, 0.0, 0.0, 1.295}), 1.3);
  EXPECT_EQ(row_ppo2(e, 5.0, BreathedGas{1.0, 0.0, 0.0, 1.285}), 1.285);
}

TEST(EquivalentNarcoticDepth, NitrogenAloneUnlessOxygenCountsInTrimix) {
  DecoEngine e = testing::sea_level_engine(true);
  struct Case {
    double depth;
    BreathedGas gas;
    bool narcotic_o2;
    long long end;
  };
  const BreathedGas trimix{0.18, 0.45, 1.0 - (0.45 + 0.18), 1.2};
  const BreathedGas nitrox{0.32, 0.0, 0.68, 1.3};
  const Case cases[] = {
      {60.0, trimix, false, 22}, {60.0, trimix, true, 28}, {30.0, nitrox, false, 24},
      {30.0, nitrox, true, 24},  {3.0, BreathedGas{0.10, 0.70, 0.20, 0.1}, false, 0},
  };
  for (const Case& c : cases) {
    e.narcotic_o2 = c.narcotic_o2;
    EXPECT_EQ(equivalent_narcotic_depth(e, c.depth, c.gas), c.end) << c.depth << " " << c.narcotic_o2;
  }
}

TEST(EquivalentNarcoticDepth, TruncatedNotRounded) {
  // A narcotic fraction of 1.0 on a 10-unit atmosphere: END = depth, and
  // a depth a hair below 30 gives 29.99999999999999…, shown as 29.
  DecoEngine e;
  e.units_per_atm = 10.0;
  e.barometric_pressure = 10.0;
  e.narcotic_o2 = true;
  const BreathedGas gas{0.5, 0.1, 0.5, 1.0};
  double depth = 30.0;
  while ((10.0 + depth) * 1.0 - 10.0 >= 30.0) depth = std::nextafter(depth, 0.0);
  ASSERT_GT((10.0 + depth) - 10.0, 29.99999999999999);
  EXPECT_EQ(equivalent_narcotic_depth(e, depth, gas), 29);
  EXPECT_EQ(equivalent_narcotic_depth(e, 30.0, gas), 30);
}

TEST(FormatMix, BreathedGasOnOpenCircuitDiluentOnClosedCircuit) {
  DivePlan plan;
  plan.mix_count = 2;
  plan.mixes[0] = {0.10, 0.50, 0.40, 0.0};
  plan.mixes[1] = {0.21, 0.35, 0.44, 0.0};
  DecoEngine e;
  testing::attach_plan(e, plan);
  const BreathedGas loop{0.39, 0.2, 0.41, 1.3};
  EXPECT_EQ(format_mix(e, loop, 2), "39/20");
  e.breathing_mode = kBreathingClosedCircuit;
  e.select_breathing(1.3);
  EXPECT_EQ(format_mix(e, loop, 2), "21/35");
  EXPECT_EQ(format_mix(e, loop, 1), "10/50");
  e.select_breathing(-1.0);  // bail-out: the mix as breathed
  EXPECT_EQ(format_mix(e, BreathedGas{0.5, 0.0, 0.5, 1.0}, 2), "50");
}

}  // namespace
}  // namespace brennic
