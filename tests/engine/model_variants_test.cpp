#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/deco_engine.h"
#include "support/engine_fixture.h"

namespace brennic {
namespace {

using testing::attach_plan;
using testing::sea_level_engine;

TEST(VpmBeApplies, WithSeveralMixesOrOnARebreather) {
  struct Case {
    bool vpm_b_e;
    int mode;
    int mix_count;
    bool applies;
  };
  const Case cases[] = {
      {true, kBreathingOpenCircuit, 1, false},  {true, kBreathingOpenCircuit, 2, true},
      {true, kBreathingClosedCircuit, 1, true}, {false, kBreathingOpenCircuit, 3, false},
      {false, kBreathingClosedCircuit, 1, false},
  };
  for (const Case& c : cases) {
    DivePlan plan;
    plan.mix_count = c.mix_count;
    for (int k = 0; k < c.mix_count; ++k) plan.mixes[static_cast<std::size_t>(k)] = {0.21, 0.0, 0.79, 0.0};
    DecoEngine e;
    e.vpm_b = c.vpm_b_e;
    e.vpm_b_e = c.vpm_b_e;
    attach_plan(e, plan);
    e.breathing_mode = c.mode;
    EXPECT_EQ(e.vpm_be_applies(), c.applies) << c.vpm_b_e << " " << c.mode << " " << c.mix_count;
  }
}

TEST(VpmBeTimeFactor, FromSixtyMinutesOfDecompressionUpToOne) {
  struct Case {
    double minutes;
    bool active;
    double factor;
  };
  const Case cases[] = {
      {60.0, false, 0.3}, {70.0, true, 0.5}, {90.0, true, 1.0}, {150.0, true, 1.0}, {61.0, true, (61.0 - 60.0) * 0.05},
  };
  for (const Case& c : cases) {
    DecoEngine e;
    e.vpm_be.vpm_be_time_factor = 0.3;
    e.vpm_be_time_factor_update(c.minutes);
    EXPECT_EQ(e.vpm_be.vpm_be_active, c.active) << c.minutes;
    EXPECT_EQ(e.vpm_be.vpm_be_time_factor, c.factor) << c.minutes;
  }
  DecoEngine already;
  already.vpm_be.vpm_be_active = true;
  already.vpm_be_time_factor_update(30.0);
  EXPECT_TRUE(already.vpm_be.vpm_be_active);
}

class FirstStopFactor : public ::testing::Test {
 protected:
  DecoEngine e = sea_level_engine();
  void SetUp() override {
    for (int i = 0; i < kCompartments; ++i) {
      e.state.g_allow_n2[i] = 26.0 + 0.5 * i;
      e.state.g_allow_he[i] = 30.0 + 0.5 * i;
    }
  }
  // Mean of the 32 gradient reductions, in atm: the nitrogen sum plus the
  // helium sum, each in compartment order.
  static double mean_reduction(const DecoEngine& e) {
    double n2 = 0.0;
    for (int i = 0; i < kCompartments; ++i) n2 += e.state.g_allow_n2[i] - e.state.g_deco_n2[i];
    double he = 0.0;
    for (int i = 0; i < kCompartments; ++i) he += e.state.g_allow_he[i] - e.state.g_deco_he[i];
    return (0.03125 / e.units_per_atm) * (n2 + he);
  }
};

TEST_F(FirstStopFactor, LeavesTheGradientsOfAThirdAtmosphereLastStop) {
  e.vpm_be_first_stop_factor(300.0);
  DecoEngine ref = sea_level_engine();
  ref.state = e.state;
  const double third = 33.066 * 0.3333333333333333;
  ref.boyle_compensation(300.0, third, third);
  EXPECT_EQ(e.state.g_deco_n2, ref.state.g_deco_n2);
  EXPECT_EQ(e.state.g_deco_he, ref.state.g_deco_he);
  EXPECT_EQ(e.vpm_be.vpm_be_deepest_stop, 300.0);
}

TEST_F(FirstStopFactor, AMeanReductionAboveFourTenthsSetsTheFactor) {
  e.vpm_be_first_stop_factor(300.0);
  const double u = mean_reduction(e);
  ASSERT_GT(u, 0.4);
  ASSERT_LT(u, 0.5);
  EXPECT_TRUE(e.vpm_be.vpm_be_active);
  EXPECT_EQ(e.vpm_be.vpm_be_stop_factor, std::min((u - 0.4) * 10.0, 1.0));

  // A large reduction caps the factor at 1.
  DecoEngine deep = e;
  deep.vpm_be_first_stop_factor(900.0);
  ASSERT_GT(mean_reduction(deep), 0.5);
  EXPECT_EQ(deep.vpm_be.vpm_be_stop_factor, 1.0);
}

TEST_F(FirstStopFactor, ASmallReductionKeepsTheFactorAndClearsActive) {
  e.vpm_be.vpm_be_stop_factor = 0.7;
  e.vpm_be.vpm_be_active = true;
  e.vpm_be_first_stop_factor(100.0);
  ASSERT_LE(mean_reduction(e), 0.4);
  EXPECT_FALSE(e.vpm_be.vpm_be_active);
  EXPECT_EQ(e.vpm_be.vpm_be_stop_factor, 0.7);
}

TEST_F(FirstStopFactor, OnlyForTheDeepestFirstStopSoFar) {
  e.vpm_be_first_stop_factor(300.0);
  const VpmBeState after_first = e.vpm_be;
  const CompartmentArray deco_n2 = e.state.g_deco_n2;
  e.vpm_be_first_stop_factor(200.0);
  EXPECT_EQ(e.vpm_be.vpm_be_deepest_stop, 300.0);
  EXPECT_EQ(e.vpm_be.vpm_be_stop_factor, after_first.vpm_be_stop_factor);
  EXPECT_EQ(e.state.g_deco_n2, deco_n2);
  // The same depth again is computed again (here without the shallow-stop
  // reduction, which an active VPM-B/E state would apply as well).
  e.state.g_deco_n2.fill(0.0);
  e.vpm_be.vpm_be_active = false;
  e.vpm_be_first_stop_factor(300.0);
  EXPECT_EQ(e.state.g_deco_n2, deco_n2);
  EXPECT_EQ(e.vpm_be.vpm_be_stop_factor, after_first.vpm_be_stop_factor);
}

TEST(AcceleratedStops, AllowanceAtTheMarkedDepthsOnly) {
  AcceleratedStops a;
  a.high_deep = 40.0;
  a.high_shallow = 30.0;
  a.mid_deep = 30.0;  // a later entry at the same depth does not count
  a.low_shallow = 10.0;
  a.stop_step = 10.0;
  DivePlan plan;
  plan.accel_stops = a;
  DecoEngine e;
  attach_plan(e, plan);
  struct Case {
    double depth;
    double allowance;
  };
  const Case cases[] = {{40.0, 10.0 * 0.2}, {30.0, 10.0 * 0.5}, {30.005, 10.0 * 0.5}, {30.02, 0.0},
                        {20.0, 0.0},        {10.0, 10.0 * 0.5}, {0.0, 0.0}};
  for (const Case& c : cases) {
    e.accel_allowance = 99.0;
    e.set_accel_allowance(c.depth);
    EXPECT_EQ(e.accel_allowance, c.allowance) << c.depth;
  }

  DivePlan without;
  DecoEngine plain;
  attach_plan(plain, without);
  plain.accel_allowance = 99.0;
  plain.set_accel_allowance(40.0);
  EXPECT_EQ(plain.accel_allowance, 0.0);
}

// 150 ft for 20 minutes on 18/35, one ascent leg to the surface.
DivePlan single_mix_dive(TissueSnapshot& in, TissueSnapshot& out, double depth = 150.0,
                         double minutes = 20.0) {
  return testing::one_level_dive(in, out, {0.18, 0.35, 1 - (0.35 + 0.18), 0.0}, depth, minutes);
}

std::vector<ScheduleRow> rows_with_model(int model, DecoEngine& e, DivePlan& plan) {
  PlannerSettings s;
  s.model = model;
  e.apply_settings(s);
  EXPECT_TRUE(e.calculate(plan)) << e.message;
  return e.rows;
}

bool same_rows(const std::vector<ScheduleRow>& a, const std::vector<ScheduleRow>& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](const ScheduleRow& x, const ScheduleRow& y) {
           return x.label == y.label && x.depth_text == y.depth_text && x.time_text == y.time_text &&
                  x.run_text == y.run_text && x.mix_text == y.mix_text &&
                  x.ppo2_text == y.ppo2_text && x.end_text == y.end_text;
         });
}

TEST(ModelVariants, VpmBeWithOneOpenCircuitMixIsVpmB) {
  TissueSnapshot in{}, out_b{}, out_be{};
  DivePlan plan_b = single_mix_dive(in, out_b);
  DivePlan plan_be = single_mix_dive(in, out_be);
  DecoEngine b;
  DecoEngine be;
  const std::vector<ScheduleRow> rows_b = rows_with_model(1, b, plan_b);
  const std::vector<ScheduleRow> rows_be = rows_with_model(2, be, plan_be);
  ASSERT_GT(rows_b.size(), 4u) << "the dive needs stops";
  EXPECT_TRUE(same_rows(rows_b, rows_be));
  EXPECT_EQ(b.dive_otu, be.dive_otu);
  EXPECT_EQ(out_b.p_n2, out_be.p_n2);
  EXPECT_EQ(out_b.cns, out_be.cns);
  EXPECT_EQ(plan_b.mixes[0].gas_used, plan_be.mixes[0].gas_used);
}

TEST(ModelVariants, GradientsAndVariantStateAreClearedAtTheStartOfACalculation) {
  DecoEngine e;
  e.state.g_allow_n2.fill(7.0);
  e.state.g_deco_he.fill(7.0);
  e.vpm_be.vpm_be_active = true;
  e.vpm_be.vpm_be_deepest_stop = 90.0;
  DivePlan no_legs;
  EXPECT_FALSE(e.calculate(no_legs));
  for (int i = 0; i < kCompartments; ++i) {
    EXPECT_EQ(e.state.g_allow_n2[i], 0.0);
    EXPECT_EQ(e.state.g_deco_he[i], 0.0);
  }
  EXPECT_FALSE(e.vpm_be.vpm_be_active);
  EXPECT_EQ(e.vpm_be.vpm_be_deepest_stop, 0.0);
}

TEST(ModelVariants, EveryCalculationStartsFromACleanModelState) {
  TissueSnapshot in{}, out{};
  DivePlan dive = single_mix_dive(in, out);
  DivePlan deeper = single_mix_dive(in, out, 250.0, 30.0);
  for (int model : {0, 1, 2}) {
    DecoEngine e;
    const std::vector<ScheduleRow> first = rows_with_model(model, e, dive);
    rows_with_model(model, e, deeper);
    const std::vector<ScheduleRow> again = rows_with_model(model, e, dive);
    EXPECT_TRUE(same_rows(first, again)) << "model " << model;
  }
}

}  // namespace
}  // namespace brennic
