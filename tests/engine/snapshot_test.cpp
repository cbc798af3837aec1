#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/model/deco_model.h"
#include "engine/model/tissue_carry_over.h"
#include "support/engine_fixture.h"
#include "engine/model/oxygen_exposure.h"

namespace brennic {
namespace {

using testing::sea_level_engine;

TEST(SplitSurfaceInterval, PhasesBeforeTravelAndAfter) {
  AltitudeInfo a;
  a.travel_hours = 2.0;
  a.hours_at_elevation = 2.0;
  struct Case {
    double interval, before, travel, after;
  };
  const Case cases[] = {
      {180.0, 0.0, 120.0, 60.0},  {600.0, 360.0, 120.0, 120.0}, {90.0, 0.0, 90.0, 0.0},
      {120.0, 0.0, 120.0, 0.0},   {240.0, 0.0, 120.0, 120.0},   {0.0, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    const SurfaceIntervalPhases p = split_surface_interval(a, c.interval);
    EXPECT_EQ(p.before, c.before) << c.interval;
    EXPECT_EQ(p.travel, c.travel) << c.interval;
    EXPECT_EQ(p.after, c.after) << c.interval;
  }
}

// A snapshot of a dive: arrays with distinct values, the given unit bits.
TissueSnapshot saved_dive(std::uint8_t flags, double cns = 40.0) {
  TissueSnapshot s;
  for (int i = 0; i < kCompartments; ++i) {
    s.max_gradient[i] = 1.0 + i;
    s.adj_crush_n2[i] = 100.0 + i;
    s.adj_crush_he[i] = 110.0 + i;
    s.g_init_n2[i] = 15.0 + 0.1 * i;
    s.g_init_he[i] = 17.0 + 0.1 * i;
    s.p_n2[i] = 10.0;
    s.p_he[i] = 2.0 + i;
  }
  s.cns = cns;
  s.flags = flags;
  return s;
}

class StartFromSnapshot : public ::testing::Test {
 protected:
  DivePlan plan;
  TissueSnapshot in{};
  static DecoModel engine(bool metric) {
    DecoModel e = sea_level_engine(metric);
    e.state.barometric_pressure = 0.0;
    e.constants.r_crit_n2 = 0.55e-6;
    e.constants.r_crit_he = 0.45e-6;
    return e;
  }
  // An engine in feet holding the saved tensions, to replay the interval.
  DecoModel replay() const {
    DecoModel e = engine(false);
    e.state.pass.p_n2 = in.p_n2;
    e.state.pass.p_he = in.p_he;
    return e;
  }
  // A dive at 5000 ft, 600 minutes after one at `last_elevation`, by a
  // diver who came up from `ascended_from` with 2 hours of travel and 2
  // hours at the elevation.
  DecoModel start_at_5000_ft(int last_elevation, double ascended_from) {
    in = saved_dive(kSnapshotValid | kSnapshotFeet);
    plan.surface_interval = 600;
    AltitudeInfo a;
    a.elevation = 5000.0;
    a.ascended_from = ascended_from;
    a.travel_hours = 2.0;
    a.hours_at_elevation = 2.0;
    plan.altitude = a;
    DecoModel e = engine(false);
    e.settings.last_dive_elevation = last_elevation;
    e.start_from_snapshot(in, plan);
    return e;
  }
};

TEST_F(StartFromSnapshot, UnitConversionOfAllSevenArrays) {
  struct Case {
    std::uint8_t unit_bits;
    bool metric;
    double factor;
  };
  const Case cases[] = {
      {kSnapshotMetres, false, 3.28}, {kSnapshotFeet, true, 0.3048}, {kSnapshotFeet, false, 1.0},
      {kSnapshotMetres, true, 1.0},   {0, false, 1.0},               {0, true, 1.0},
  };
  for (const Case& c : cases) {
    in = saved_dive(static_cast<std::uint8_t>(kSnapshotValid | c.unit_bits));
    in.max_gradient.fill(0.0);  // no radius adjustment in this case
    DecoModel e = engine(c.metric);
    plan.surface_interval = 0;  // no loading: the tensions stay as converted
    e.start_from_snapshot(in, plan);
    for (int i = 0; i < kCompartments; ++i) {
      EXPECT_EQ(e.state.pass.p_n2[i], 10.0 * c.factor) << int(c.unit_bits) << " " << c.metric;
      EXPECT_EQ(e.state.pass.p_he[i], in.p_he[i] * c.factor);
      EXPECT_EQ(e.state.adj_crush_n2[i], in.adj_crush_n2[i] * c.factor);
      EXPECT_EQ(e.state.adj_crush_he[i], in.adj_crush_he[i] * c.factor);
      EXPECT_EQ(e.state.g_init_n2[i], in.g_init_n2[i] * c.factor);
      EXPECT_EQ(e.state.g_init_he[i], in.g_init_he[i] * c.factor);
    }
    EXPECT_EQ(e.state.pass.walk.cns, 40.0) << "CNS is a percentage, never converted";
  }
  in = saved_dive(kSnapshotValid | kSnapshotMetres);
  DecoModel e = engine(false);
  e.start_from_snapshot(in, plan);
  EXPECT_EQ(e.state.pass.p_n2[0], 32.8);
}

TEST_F(StartFromSnapshot, WithoutAltitudeTheIntervalIsBreathedAtSeaLevel) {
  in = saved_dive(kSnapshotValid | kSnapshotFeet);
  in.max_gradient[15] = 40.0;  // above its initial gradient
  plan.surface_interval = 90;
  DecoModel e = engine(false);
  e.start_from_snapshot(in, plan);
  EXPECT_EQ(e.state.barometric_pressure, 33.066);

  DecoModel ref = replay();
  ref.state.barometric_pressure = ref.barometric_pressure_at(0.0);
  ref.load_surface_interval(90.0);
  EXPECT_EQ(e.state.pass.p_n2, ref.state.pass.p_n2);
  EXPECT_EQ(e.state.pass.p_he, ref.state.pass.p_he);

  // CNS decays over the interval; max_gradient served the radius
  // adjustment and is cleared.
  double cns = 40.0;
  decay_cns(90.0, cns);
  EXPECT_EQ(e.state.pass.walk.cns, cns);
  EXPECT_NEAR(e.state.pass.walk.cns, 20.0, 1e-9);
  for (int i = 0; i < kCompartments; ++i) EXPECT_EQ(e.state.max_gradient[i], 0.0);
  DecoModel radii = engine(false);
  radii.state.max_gradient = in.max_gradient;
  radii.state.g_init_n2 = in.g_init_n2;
  radii.state.g_init_he = in.g_init_he;
  radii.state.adj_crush_n2 = in.adj_crush_n2;
  radii.state.adj_crush_he = in.adj_crush_he;
  radii.adjust_radii_after_interval(90.0);
  EXPECT_EQ(e.state.r_adj_n2, radii.state.r_adj_n2);
  EXPECT_EQ(e.state.r_adj_he, radii.state.r_adj_he);
  EXPECT_GT(e.state.r_adj_n2[15], 0.55e-6);
  EXPECT_EQ(e.state.r_adj_n2[0], 0.55e-6);
}

TEST_F(StartFromSnapshot, RepetitiveDiveAtTheSameElevationHasNoTravelPhase) {
  const DecoModel e = start_at_5000_ft(5000, 0.0);
  DecoModel ref = replay();
  ref.state.barometric_pressure = ref.barometric_pressure_at(5000.0);
  ref.load_surface_interval(600.0);
  EXPECT_EQ(e.state.pass.p_n2, ref.state.pass.p_n2);
  EXPECT_EQ(e.state.barometric_pressure, ref.state.barometric_pressure);
}

TEST_F(StartFromSnapshot, ComingUpToAHigherElevationSplitsTheInterval) {
  const DecoModel e = start_at_5000_ft(1000, 1000.0);
  // 360 minutes at 1000 ft, 120 of travel, 120 at 5000 ft.
  DecoModel ref = replay();
  ref.state.barometric_pressure = ref.barometric_pressure_at(1000.0);
  ref.load_surface_interval(360.0);
  ref.load_elevation_travel(120.0, 1000.0, 5000.0);
  ref.state.barometric_pressure = ref.barometric_pressure_at(5000.0);
  ref.load_surface_interval(120.0);
  EXPECT_EQ(e.state.pass.p_n2, ref.state.pass.p_n2);
  EXPECT_EQ(e.state.pass.p_he, ref.state.pass.p_he);
  EXPECT_EQ(e.state.barometric_pressure, ref.state.barometric_pressure);

  // Whole interval travelling: no phase at either elevation.
  plan.surface_interval = 90;
  DecoModel travel = engine(false);
  travel.start_from_snapshot(in, plan);
  DecoModel travel_ref = replay();
  travel_ref.load_elevation_travel(90.0, 1000.0, 5000.0);
  EXPECT_EQ(travel.state.pass.p_n2, travel_ref.state.pass.p_n2);
}

TEST_F(StartFromSnapshot, AnInvalidSnapshotStartsAFreshDive) {
  in = saved_dive(kSnapshotFeet, 55.0);  // valid bit clear
  plan.surface_interval = 90;
  DecoModel e = engine(false);
  e.state.pass.walk.cns = 12.0;
  e.start_from_snapshot(in, plan);
  EXPECT_EQ(e.state.barometric_pressure, 33.066);
  for (int i = 0; i < kCompartments; ++i) {
    EXPECT_EQ(e.state.pass.p_n2[i], (33.066 - 1.607) * 0.79);
    EXPECT_EQ(e.state.pass.p_he[i], 0.0);
    EXPECT_EQ(e.state.r_adj_n2[i], 0.55e-6);
    EXPECT_EQ(e.state.r_adj_he[i], 0.45e-6);
  }
  EXPECT_NEAR(e.state.pass.p_n2[0], 24.85261, 1e-12);
  EXPECT_EQ(e.state.pass.walk.cns, 0.0);

  DivePlan no_snapshot;
  DecoModel none = engine(false);
  none.start_from_snapshot(TissueSnapshot{}, no_snapshot);
  EXPECT_EQ(none.state.pass.p_n2, e.state.pass.p_n2);
}

TEST_F(StartFromSnapshot, AFirstDiveAtAltitudeIsAcclimatised) {
  AltitudeInfo a;
  a.elevation = 1500.0;
  a.average_elevation = 0.0;
  a.travel_hours = 3.0;
  a.hours_at_elevation = 5.0;
  plan.altitude = a;
  DecoModel e = engine(true);
  e.start_from_snapshot(in, plan);
  DecoModel ref = engine(true);
  ref.acclimatise_to_elevation(a);
  ref.state.barometric_pressure = ref.barometric_pressure_at(1500.0);
  EXPECT_EQ(e.state.pass.p_n2, ref.state.pass.p_n2);
  EXPECT_EQ(e.state.r_adj_n2, ref.state.r_adj_n2);
  EXPECT_EQ(e.state.barometric_pressure, ref.state.barometric_pressure);
  EXPECT_EQ(e.state.pass.walk.cns, 0.0);
}

TEST(FillSnapshot, CopiesTheArraysTheCnsAndTheUnitFlag) {
  for (bool metric : {false, true}) {
    DecoModel e = sea_level_engine(metric);
    for (int i = 0; i < kCompartments; ++i) {
      e.state.max_gradient[i] = 1.0 + i;
      e.state.adj_crush_n2[i] = 2.0 + i;
      e.state.adj_crush_he[i] = 3.0 + i;
      e.state.g_init_n2[i] = 4.0 + i;
      e.state.g_init_he[i] = 5.0 + i;
      e.state.pass.p_n2[i] = 6.0 + i;
      e.state.pass.p_he[i] = 7.0 + i;
    }
    e.state.pass.walk.cns = 17.5;
    TissueSnapshot out;
    std::memset(out.unused, 0xAB, sizeof out.unused);
    e.fill_snapshot(out);
    EXPECT_EQ(out.max_gradient, e.state.max_gradient);
    EXPECT_EQ(out.adj_crush_n2, e.state.adj_crush_n2);
    EXPECT_EQ(out.adj_crush_he, e.state.adj_crush_he);
    EXPECT_EQ(out.g_init_n2, e.state.g_init_n2);
    EXPECT_EQ(out.g_init_he, e.state.g_init_he);
    EXPECT_EQ(out.p_n2, e.state.pass.p_n2);
    EXPECT_EQ(out.p_he, e.state.pass.p_he);
    EXPECT_EQ(out.cns, 17.5);
    EXPECT_EQ(out.flags, metric ? 1 | 2 : 1 | 4);
    for (std::uint8_t byte : out.unused) EXPECT_EQ(byte, 0) << "the bytes after the flags are zero";
  }
}

TEST(FillSnapshot, ASavedDiveStartsTheNextOneWhereItEnded) {
  DecoModel e = sea_level_engine();
  for (int i = 0; i < kCompartments; ++i) {
    e.state.pass.p_n2[i] = 30.0 + i;
    e.state.pass.p_he[i] = 10.0 - 0.5 * i;
    e.state.g_init_n2[i] = 15.0;
    e.state.g_init_he[i] = 17.0;
  }
  TissueSnapshot saved;
  e.fill_snapshot(saved);

  DivePlan next;
  next.surface_interval = 0;
  DecoModel n = sea_level_engine();
  n.start_from_snapshot(saved, next);
  EXPECT_EQ(n.state.pass.p_n2, e.state.pass.p_n2);
  EXPECT_EQ(n.state.pass.p_he, e.state.pass.p_he);
  EXPECT_EQ(n.state.g_init_n2, e.state.g_init_n2);
}

}  // namespace
}  // namespace brennic
