#include <gtest/gtest.h>

#include <cmath>

#include "engine/model/compartment_tables.h"
#include "engine/model/deco_model.h"
#include "engine/model/gas_equations.h"
#include "support/engine_fixture.h"

namespace brennic {
namespace {

using testing::sea_level_engine;
using testing::set_mix;

TEST(GasEquations, SchreinerAndHaldaneInTheirOrderOfOperations) {
  const double inv_k = 1.0 / 0.0554517744447956;
  EXPECT_EQ(schreiner_tension(40.0, -2.5, 3.0, 0.0554517744447956, 60.0),
            ((3.0 - inv_k) * -2.5 + 40.0) -
                std::exp(-(3.0 * 0.0554517744447956)) * ((40.0 - 60.0) - inv_k * -2.5));
  EXPECT_EQ(haldane_tension(24.0, 80.0, 0.0374674151654024, 12.0),
            (1.0 - std::exp(-(0.0374674151654024 * 12.0))) * (80.0 - 24.0) + 24.0);
}

TEST(GasEquations, LimitsOfTheTwoEquations) {
  // No time: no change. Long exposure: the inspired pressure.
  EXPECT_EQ(haldane_tension(24.0, 80.0, 0.1386, 0.0), 24.0);
  EXPECT_NEAR(haldane_tension(24.0, 80.0, 0.1386, 1000.0), 80.0, 1e-9);
  // Half-time: half-way.
  EXPECT_NEAR(haldane_tension(0.0, 80.0, k_n2[0], 5.0), 40.0, 1e-9);
  // A constant inspired pressure makes Schreiner agree with Haldane.
  EXPECT_NEAR(schreiner_tension(80.0, 0.0, 7.0, k_he[3], 30.0),
              haldane_tension(30.0, 80.0, k_he[3], 7.0), 1e-12);
  EXPECT_NEAR(schreiner_tension(80.0, 5.0, 0.0, k_he[3], 30.0), 30.0, 1e-12);
}

TEST(CompartmentTables, RateConstantsMatchTheHalfTimes) {
  for (int i = 0; i < kCompartments; ++i) {
    EXPECT_NEAR(k_he[i], std::log(2.0) / half_time_he[i], 1e-14 * k_he[i] * 1e3) << i;
    EXPECT_NEAR(k_n2[i], std::log(2.0) / half_time_n2[i], 1e-14 * k_n2[i] * 1e3) << i;
    if (i > 0) {
      EXPECT_LT(k_he[i], k_he[i - 1]);
      EXPECT_LT(k_n2[i], k_n2[i - 1]);
    }
  }
  EXPECT_EQ(k_n2[0], 0.138629436111989);
  EXPECT_EQ(k_he[15], 0.00288775228329769);
}

TEST(InspiredPressures, OpenCircuitSharesTheAlveolarPressure) {
  DecoModel e = sea_level_engine();
  set_mix(e, 2, 0.18, 0.45);
  e.state.pass.current_mix = 2;
  const double ambient = 133.066;
  const InspiredGas gas = e.inspired_pressures(e.state.pass.current_mix, ambient, -30.0);
  const double f_n2 = 1.0 - (0.45 + 0.18);
  EXPECT_EQ(gas.he, 0.45 * (ambient - 1.607));
  EXPECT_EQ(gas.n2, f_n2 * (ambient - 1.607));
  EXPECT_EQ(gas.he_rate, 0.45 * -30.0);
  EXPECT_EQ(gas.n2_rate, f_n2 * -30.0);
}

TEST(InspiredPressures, ClosedCircuitGivesTheInertRestToTheDiluentGases) {
  DecoModel e = sea_level_engine();
  set_mix(e, 1, 0.21, 0.35);
  e.tables.breathing_mode = kBreathingClosedCircuit;
  e.select_breathing(1.3);
  for (bool in_bar : {false, true}) {
    e.settings.setpoint_in_bar = in_bar;
    const double ambient = 133.066;
    const InspiredGas gas = e.inspired_pressures(e.state.pass.current_mix, ambient, 60.0);
    const double s = in_bar ? 1.3 * 0.9869232667160128 : 1.3;
    const double inert = (ambient - 1.607) - 33.066 * s;
    const double f_he = 0.35;
    const double f_n2 = 1.0 - (0.35 + 0.21);
    const double f = f_n2 + f_he;
    EXPECT_EQ(gas.he, ((1.0 / f) * f_he) * inert);
    EXPECT_EQ(gas.n2, (f_n2 * (1.0 / f)) * inert);
    EXPECT_EQ(gas.he_rate, (f_he / f) * ((f_he * 60.0) / f_he));
    EXPECT_EQ(gas.n2_rate, (f_n2 / f) * ((f_n2 * 60.0) / f_n2));
    // The whole change of ambient pressure goes to the inert gases.
    EXPECT_NEAR(gas.he_rate + gas.n2_rate, 60.0, 1e-12);
  }
}

TEST(InspiredPressures, ClosedCircuitEdgeCases) {
  DecoModel e = sea_level_engine();
  e.tables.breathing_mode = kBreathingClosedCircuit;
  e.settings.setpoint_in_bar = false;
  e.select_breathing(1.3);

  // Setpoint above what the ambient pressure allows: no inert gas, but the
  // rates keep their open-circuit values.
  set_mix(e, 1, 0.21, 0.35);
  const InspiredGas shallow = e.inspired_pressures(e.state.pass.current_mix, 33.066 + 5.0, -30.0);
  EXPECT_EQ(shallow.he, 0.0);
  EXPECT_EQ(shallow.n2, 0.0);
  EXPECT_EQ(shallow.he_rate, 0.35 * -30.0);
  EXPECT_EQ(shallow.n2_rate, (1.0 - (0.35 + 0.21)) * -30.0);

  // A diluent without inert gas loads nothing and changes nothing (no 0/0).
  set_mix(e, 1, 1.0, 0.0);
  const InspiredGas oxygen = e.inspired_pressures(e.state.pass.current_mix, 200.0, -30.0);
  EXPECT_EQ(oxygen.he, 0.0);
  EXPECT_EQ(oxygen.n2, 0.0);
  EXPECT_EQ(oxygen.he_rate, 0.0);
  EXPECT_EQ(oxygen.n2_rate, 0.0);

  // A diluent without helium: all of the change goes to nitrogen.
  set_mix(e, 1, 0.21, 0.0);
  const InspiredGas air = e.inspired_pressures(e.state.pass.current_mix, 200.0, -30.0);
  EXPECT_EQ(air.he, 0.0);
  EXPECT_EQ(air.he_rate, 0.0);
  EXPECT_NEAR(air.n2_rate, -30.0, 1e-12);
  EXPECT_NEAR(air.n2, (200.0 - 1.607) - 33.066 * 1.3, 1e-12);
}

TEST(InspiredPressures, BailoutAndSemiClosedBreatheTheMixAsOpenCircuit) {
  for (double mark : {-1.0, -2.0, 0.0}) {
    DecoModel e = sea_level_engine();
    set_mix(e, 1, 0.21, 0.35);
    e.tables.breathing_mode = kBreathingClosedCircuit;
    e.select_breathing(mark);
    const InspiredGas gas = e.inspired_pressures(e.state.pass.current_mix, 133.066, 0.0);
    EXPECT_EQ(gas.he, 0.35 * (133.066 - 1.607)) << mark;
  }
}

class TravelSegment : public ::testing::Test {
 protected:
  DecoModel e = sea_level_engine();
  void SetUp() override {
    e.state.pass.p_n2.fill(24.0);
    e.state.pass.p_he.fill(3.0);
    set_mix(e, 1, 0.18, 0.45);
    e.state.pass.run_time = 10.0;
    e.state.pass.segment_number = 4;
  }
};

TEST_F(TravelSegment, TimeCoversTheAltitudeStepWhenLeavingOrReachingTheSurface) {
  struct Case {
    double from;
    double to;
    double rate;
    double offset;
    double minutes;
  };
  const Case cases[] = {
      {0.0, 30.0, 60.0, 3.0, (30.0 + 3.0) / 60.0},
      {0.0, 30.0, 60.0, 0.0, 0.5},
      {30.0, 0.0, -60.0, 3.0, (-30.0 - 3.0) / -60.0},
      {30.0, 60.0, 60.0, 3.0, 0.5},
      {60.0, 30.0, -30.0, 3.0, 1.0},
  };
  for (const Case& c : cases) {
    DecoModel copy = e;
    copy.state.altitude_offset = c.offset;
    copy.load_travel_segment(c.from, c.to, c.rate);
    EXPECT_EQ(copy.state.pass.segment_time, c.minutes) << c.from << "->" << c.to;
    EXPECT_EQ(copy.state.pass.run_time, 10.0 + c.minutes);
    EXPECT_EQ(copy.state.pass.segment_number, 5);
    EXPECT_EQ(copy.state.pass.constant_depth_flag, 0);
  }
}

TEST_F(TravelSegment, LoadsFromTheStartAmbientAndKeepsTheStartTensions) {
  e.state.altitude_offset = 3.0;
  e.state.pass.constant_depth_flag = 1;
  for (double from : {0.0, 40.0}) {
    DecoModel copy = e;
    copy.load_travel_segment(from, from + 100.0, 50.0);
    ASSERT_EQ(copy.state.pass.segment_time, 100.0 / 50.0 + (from == 0.0 ? 3.0 / 50.0 : 0.0));
    // The offset is part of the start ambient only below the surface.
    const double ambient = from > 0 ? (33.066 + from) + 3.0 : 33.066 + from;
    const double alveolar = ambient - 1.607;
    const double f_n2 = 1.0 - (0.45 + 0.18);
    for (int i : {0, 7, 15}) {
      EXPECT_EQ(copy.state.pass.p_he[i], schreiner_tension(0.45 * alveolar, 0.45 * 50.0,
                                                      copy.state.pass.segment_time, k_he[i], 3.0));
      EXPECT_EQ(copy.state.pass.p_n2[i], schreiner_tension(f_n2 * alveolar, f_n2 * 50.0,
                                                      copy.state.pass.segment_time, k_n2[i], 24.0));
      EXPECT_EQ(copy.state.pass.p_he_start[i], 3.0);
      EXPECT_EQ(copy.state.pass.p_n2_start[i], 24.0);
    }
    EXPECT_EQ(copy.state.pass.constant_depth_flag, 0);
  }
}

TEST(LevelSegment, LoadsAtConstantAmbientUpToTheEndRunTime) {
  DecoModel e = sea_level_engine();
  e.state.altitude_offset = 2.5;
  e.state.pass.p_n2.fill(24.0);
  e.state.pass.run_time = 4.0;
  e.load_level_segment(0.0, 24.0);  // the offset counts even at depth 0
  EXPECT_EQ(e.state.pass.segment_time, 20.0);
  EXPECT_EQ(e.state.pass.run_time, 24.0);
  EXPECT_EQ(e.state.pass.constant_depth_flag, 1);
  EXPECT_EQ(e.state.pass.segment_number, 1);
  const double inspired = 0.79 * (((2.5 + 33.066) + 0.0) - 1.607);
  for (int i = 0; i < kCompartments; ++i) {
    EXPECT_EQ(e.state.pass.p_n2[i], haldane_tension(24.0, inspired, k_n2[i], 20.0));
    EXPECT_EQ(e.state.pass.p_he[i], 0.0);
  }
}

TEST(LevelSegment, NoTimeLeavesTensionsButCountsASegment) {
  DecoModel e = sea_level_engine();
  for (int i = 0; i < kCompartments; ++i) {
    e.state.pass.p_n2[i] = 20.0 + i;
    e.state.pass.p_he[i] = 40.0 - i;
  }
  const PassState before = e.state.pass;
  e.state.pass.run_time = 12.5;
  e.state.pass.constant_depth_flag = 0;
  e.load_level_segment(100.0, 12.5);
  EXPECT_EQ(e.state.pass.p_n2, before.p_n2);
  EXPECT_EQ(e.state.pass.p_he, before.p_he);
  EXPECT_EQ(e.state.pass.segment_number, 1);
  EXPECT_EQ(e.state.pass.constant_depth_flag, 1);
  EXPECT_EQ(e.state.pass.segment_time, 0.0);
}

TEST(SurfaceInterval, BreathesSurfaceAirWithoutTouchingTheClock) {
  DecoModel e = sea_level_engine();
  e.state.barometric_pressure = 30.0;
  e.state.pass.p_n2.fill(50.0);
  e.state.pass.p_he.fill(20.0);
  e.state.pass.run_time = 33.0;
  e.state.pass.segment_number = 7;
  e.load_surface_interval(60.0);
  const double inspired = (30.0 - 1.607) * 0.79;
  for (int i = 0; i < kCompartments; ++i) {
    EXPECT_EQ(e.state.pass.p_n2[i], haldane_tension(50.0, inspired, k_n2[i], 60.0));
    EXPECT_EQ(e.state.pass.p_he[i], haldane_tension(20.0, 0.0, k_he[i], 60.0));
  }
  EXPECT_EQ(e.state.pass.run_time, 33.0);
  EXPECT_EQ(e.state.pass.segment_number, 7);
}

TEST(ElevationTravel, RampsTheSurfacePressureBetweenTheElevations) {
  for (double minutes : {120.0, 0.5}) {
    DecoModel e = sea_level_engine(true);
    e.state.pass.p_n2.fill(7.5);
    e.state.pass.p_he.fill(1.0);
    e.state.barometric_pressure = e.barometric_pressure_at(0.0);
    const double p1 = e.state.barometric_pressure;
    e.state.barometric_pressure = e.barometric_pressure_at(2000.0);
    const double p2 = e.state.barometric_pressure;
    e.state.barometric_pressure = 99.0;

    e.load_elevation_travel(minutes, 0.0, 2000.0);
    EXPECT_EQ(e.state.barometric_pressure, 99.0) << "the travel leaves the dive's pressure alone";
    // Under a minute the rate is per minute: only part of the change is breathed.
    const double divisor = minutes < 1.0 ? 1.0 : minutes;
    const double start = (p1 - 0.493) * 0.79;
    const double rate = ((p2 - p1) / divisor) * 0.79;
    for (int i = 0; i < kCompartments; ++i) {
      EXPECT_EQ(e.state.pass.p_n2[i], schreiner_tension(start, rate, minutes, k_n2[i], 7.5));
      EXPECT_EQ(e.state.pass.p_he[i], schreiner_tension(0.0, 0.0, minutes, k_he[i], 1.0));
    }
  }
}

TEST(LoopMix, OpenCircuitPpo2IsTruncatedToHundredths) {
  DecoModel e = sea_level_engine();
  set_mix(e, 1, 0.999, 0.0);
  EXPECT_EQ(e.loop_mix_at_depth(1, 0.0).ppo2, 0.99);

  set_mix(e, 2, 0.32, 0.0);
  e.state.altitude_offset = 3.0;
  const BreathedGas at_66 = e.loop_mix_at_depth(2, 66.0);
  EXPECT_EQ(at_66.o2, 0.32);
  EXPECT_EQ(at_66.he, 0.0);
  EXPECT_EQ(at_66.n2, 1.0 - (0.0 + 0.32));
  EXPECT_EQ(at_66.ppo2, std::trunc((((33.066 + 3.0) + 66.0) * 0.32 / 33.066) * 100.0) * 0.01);
  // The offset is not added at the surface.
  EXPECT_EQ(e.loop_mix_at_depth(2, 0.0).ppo2, std::trunc(0.32 * 100.0) * 0.01);
  // The direction does not change the result.
  EXPECT_EQ(e.loop_mix_at_depth(2, 66.0).ppo2, at_66.ppo2);
}

TEST(LoopMix, ClosedCircuitReachesTheSetpointWhenTheDepthAllows) {
  DecoModel e = sea_level_engine();
  set_mix(e, 1, 0.21, 0.35);
  e.tables.breathing_mode = kBreathingClosedCircuit;
  e.settings.setpoint_in_bar = false;
  e.select_breathing(1.3);

  const double ambient = 33.066 + 99.198;  // 4 atm
  const BreathedGas deep = e.loop_mix_at_depth(1, 99.198);
  const double x = 1.3 / (ambient / 33.066);
  const double delta = x - 0.21;
  const double f = (1.0 - (0.35 + 0.21)) + 0.35;
  EXPECT_EQ(deep.o2, x);
  EXPECT_EQ(deep.he, 0.35 - ((1.0 / f) * 0.35) * delta);
  EXPECT_EQ(deep.ppo2, 1.3);
  EXPECT_NEAR(deep.o2 + deep.he + deep.n2, 1.0, 1e-12);

  // At the surface the loop cannot reach 1.3: pure oxygen at ambient.
  const BreathedGas surface = e.loop_mix_at_depth(1, 0.0);
  EXPECT_EQ(surface.o2, 1.0);
  EXPECT_EQ(surface.he, 0.0);
  EXPECT_EQ(surface.n2, 0.0);
  EXPECT_EQ(surface.ppo2, 33.066 / 33.066);
  e.settings.setpoint_in_bar = true;
  EXPECT_EQ(e.loop_mix_at_depth(1, 0.0).ppo2, 33.066 / (33.066 * 0.9869232667160128));
}

TEST(LoopMix, ClosedCircuitSetpointBelowTheDiluentAndPureOxygenDiluent) {
  DecoModel e = sea_level_engine();
  e.tables.breathing_mode = kBreathingClosedCircuit;
  e.settings.setpoint_in_bar = false;
  e.select_breathing(0.7);

  // 21 % at 9 atm is 1.89 atm of oxygen, more than the setpoint.
  set_mix(e, 1, 0.21, 0.0);
  const double depth = 8.0 * 33.066;
  const double ambient = 33.066 + depth;
  const BreathedGas lean_setpoint = e.loop_mix_at_depth(1, depth);
  EXPECT_EQ(lean_setpoint.ppo2, ambient * (0.21 / 33.066));
  EXPECT_LT(lean_setpoint.o2, 0.21);

  set_mix(e, 2, 1.0, 0.0);
  const BreathedGas oxygen = e.loop_mix_at_depth(2, 20.0);
  EXPECT_EQ(oxygen.o2, 1.0);
  EXPECT_EQ(oxygen.he, 0.0);
  EXPECT_EQ(oxygen.n2, 0.0);
  EXPECT_EQ(oxygen.ppo2, (33.066 + 20.0) / 33.066);
}

}  // namespace
}  // namespace brennic
