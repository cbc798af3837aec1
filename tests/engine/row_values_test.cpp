#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/model/deco_model.h"
#include "engine/model/row_values.h"
#include "plan/number_ops.h"
#include "support/engine_fixture.h"

namespace brennic {
namespace {

class RowValuesTest : public ::testing::Test {
 protected:
  DecoModel e = testing::sea_level_engine();
};

TEST_F(RowValuesTest, OpenCircuitPpo2RoundedToHundredths) {
  const BreathedGas nitrox{0.32, 0.0, 0.68, 0.95};
  EXPECT_EQ(row_ppo2(e, 66.0, nitrox), static_cast<double>(round_half_up((33.066 + 66.0) * 0.32 / 33.066 * 100)) * 0.01);
  EXPECT_NEAR(row_ppo2(e, 66.0, nitrox), 0.96, 1e-12);
  e.state.altitude_offset = 3.0;
  EXPECT_EQ(row_ppo2(e, 66.0, nitrox),
            static_cast<double>(round_half_up(((3.0 + 33.066) + 66.0) * 0.32 / 33.066 * 100)) * 0.01);
}

TEST_F(RowValuesTest, ClosedCircuitShowsTheSetpointWhereTheLoopReachesIt) {
  e.tables.breathing_mode = kBreathingClosedCircuit;
  e.settings.setpoint_in_bar = true;
  e.select_breathing(1.3);  // 1.283 atm
  EXPECT_EQ(row_ppo2(e, 5.0, BreathedGas{1.0, 0.0, 0.0, 1.27}), 1.27);
  EXPECT_EQ(row_ppo2(e, 50.0, BreathedGas{0.5, 0.0, 0.5, 1.274}), 1.3);
  EXPECT_EQ(row_ppo2(e, 50.0, BreathedGas{0.5, 0.0, 0.5, 1.283}), 1.3);
  e.settings.setpoint_in_bar = false;
  EXPECT_EQ(row_ppo2(e, 5.0, BreathedGas{1.0, 0.0, 0.0, 1.295}), 1.3);
  EXPECT_EQ(row_ppo2(e, 5.0, BreathedGas{1.0, 0.0, 0.0, 1.285}), 1.285);
}

TEST(EquivalentNarcoticDepth, NitrogenAloneUnlessOxygenCountsInTrimix) {
  DecoModel e = testing::sea_level_engine(true);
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
    e.settings.narcotic_o2 = c.narcotic_o2;
    EXPECT_EQ(equivalent_narcotic_depth(e, c.depth, c.gas), c.end) << c.depth << " " << c.narcotic_o2;
  }
}

TEST(EquivalentNarcoticDepth, TruncatedNotRounded) {
  // A narcotic fraction of 1.0 on a 10-unit atmosphere: END = depth, and
  // a depth a hair below 30 gives 29.99999999999999…, shown as 29.
  DecoModel e;
  e.constants.units_per_atm = 10.0;
  e.state.barometric_pressure = 10.0;
  e.settings.narcotic_o2 = true;
  const BreathedGas gas{0.5, 0.1, 0.5, 1.0};
  double depth = 30.0;
  while ((10.0 + depth) * 1.0 - 10.0 >= 30.0) depth = std::nextafter(depth, 0.0);
  ASSERT_GT((10.0 + depth) - 10.0, 29.99999999999999);
  EXPECT_EQ(equivalent_narcotic_depth(e, depth, gas), 29);
  EXPECT_EQ(equivalent_narcotic_depth(e, 30.0, gas), 30);
}

TEST(ShownMix, BreathedGasOnOpenCircuitDiluentOnClosedCircuit) {
  DivePlan plan;
  plan.mix_count = 2;
  plan.mixes[0] = {0.10, 0.50, 0.40};
  plan.mixes[1] = {0.21, 0.35, 0.44};
  DecoModel e;
  testing::attach_plan(e, plan);
  const BreathedGas loop{0.39, 0.2, 0.41, 1.3};
  auto shown = [&](const BreathedGas& gas, int mix) {
    const ShownMix m = shown_mix(e, gas, mix);
    return std::pair{m.f_o2, m.f_he};
  };
  EXPECT_EQ(shown(loop, 2), std::pair(0.39, 0.2));
  e.tables.breathing_mode = kBreathingClosedCircuit;
  e.select_breathing(1.3);
  EXPECT_EQ(shown(loop, 2), std::pair(0.21, 0.35));
  EXPECT_EQ(shown(loop, 1), std::pair(0.10, 0.50));
  e.select_breathing(-1.0);  // bail-out: the mix as breathed
  EXPECT_EQ(shown(BreathedGas{0.5, 0.0, 0.5, 1.0}, 2), std::pair(0.5, 0.0));
}

}  // namespace
}  // namespace brennic
