#include <gtest/gtest.h>

#include <cmath>

#include "engine/model/bubble_radius.h"
#include "engine/model/compartment_tables.h"
#include "engine/model/deco_model.h"
#include "engine/model/gas_equations.h"
#include "support/engine_fixture.h"

namespace brennic {
namespace {

using testing::sea_level_engine;

constexpr double kPa = 101325.0;
constexpr double kAtmPerPa = 9.869232667160129e-06;

double cubic(double a, double b, double c, double r) { return ((a * r - b) * r) * r - c; }

TEST(SolveBubbleRadius, ReturnsAnEndPointThatIsARoot) {
  // r^3 - 8 = 0 at r = 2.
  EXPECT_EQ(solve_bubble_radius(1.0, 0.0, 8.0, 2.0, 5.0), 2.0);
  EXPECT_EQ(solve_bubble_radius(1.0, 0.0, 8.0, 0.5, 2.0), 2.0);
}

TEST(SolveBubbleRadius, FindsTheBracketedRootEitherWayRound) {
  struct Case {
    double a, b, c, low, high;
  };
  const Case cases[] = {
      {1.0, 0.0, 8.0, 1.0, 3.0},
      {1.0, 0.0, 8.0, 3.0, 1.0},
      {2.0, 3.0, 5.0, 0.0, 10.0},
      // The crushing shape: a nucleus of 0.28 microns at the onset squeezed
      // by 10 atm (a = 2γ(γc−γ)/r_on + ΔP + T_on, c = r_on³·T_on).
      {3000319.5454545454, 0.4782, 6.673571666512923e-15, 1.5938302329312499e-07,
       2.812412533152191e-07},
  };
  for (const Case& c : cases) {
    const double r = solve_bubble_radius(c.a, c.b, c.c, c.low, c.high);
    EXPECT_GE(r, std::min(c.low, c.high));
    EXPECT_LE(r, std::max(c.low, c.high));
    const double scale = std::fabs(c.c) + std::fabs(c.a * r * r * r);
    EXPECT_LE(std::fabs(cubic(c.a, c.b, c.c, r)), 1e-9 * scale) << c.a << " " << c.b;
  }
}

TEST(SolveBubbleRadius, EndsWhenTheRootIsNotBracketed) {
  // Both ends positive: no sign change; the search still ends with an
  // estimate inside the interval.
  const double r = solve_bubble_radius(1.0, 0.0, 8.0, 3.0, 4.0);
  EXPECT_TRUE(std::isfinite(r));
  EXPECT_GE(r, 3.0);
  EXPECT_LE(r, 4.0);
  // Large values where the absolute tolerance cannot be met still end.
  const double big = solve_bubble_radius(1.0, 0.0, 1e30, 1.0, 1e12);
  EXPECT_NEAR(big, 1e10, 1e10 * 1e-12);
}

class AdjustRadii : public ::testing::Test {
 protected:
  DecoModel e = sea_level_engine();
  void SetUp() override {
    e.constants.r_crit_n2 = 0.55e-6;
    e.constants.r_crit_he = 0.45e-6;
    e.state.g_init_n2.fill(20.0);
    e.state.g_init_he.fill(25.0);
    e.state.adj_crush_n2.fill(100.0);
    e.state.adj_crush_he.fill(160.0);
    e.state.max_gradient.fill(10.0);
    e.state.max_gradient[3] = 40.0;  // above both initial gradients
    e.state.max_gradient[5] = 22.0;  // above nitrogen's only; r_new above r_crit
  }
  double expected(double mg, double adj_crush, double r_crit, double si) const {
    const double u = 1.0 / e.constants.units_per_atm;
    const double x = ((0.257 - 0.0179) * 0.0179) * 2.0;
    const double r_new = x / (0.257 * ((mg * u) * kPa) - ((adj_crush * u) * kPa) * 0.0179);
    double d = (r_crit - r_new) * 0.5;
    if (d < 0) d = 0;
    return (1.0 - si / 20160.0) * d + r_crit;
  }
};

TEST_F(AdjustRadii, NoAdjustmentOnceTheNucleiHaveRegenerated) {
  for (double si : {20160.0, 30000.0}) {
    e.state.r_adj_n2.fill(1.0);
    e.state.r_adj_he.fill(1.0);
    e.adjust_radii_after_interval(si);
    for (int i = 0; i < kCompartments; ++i) {
      EXPECT_EQ(e.state.r_adj_n2[i], 0.55e-6);
      EXPECT_EQ(e.state.r_adj_he[i], 0.45e-6);
    }
  }
}

TEST_F(AdjustRadii, CompartmentsAboveTheirInitialGradientGetHalfTheDifference) {
  for (double si : {0.0, 10080.0}) {
    e.adjust_radii_after_interval(si);
    EXPECT_EQ(e.state.r_adj_n2[3], expected(40.0, 100.0, 0.55e-6, si)) << si;
    EXPECT_EQ(e.state.r_adj_he[3], expected(40.0, 160.0, 0.45e-6, si)) << si;
    EXPECT_GT(e.state.r_adj_n2[3], 0.55e-6);
    EXPECT_GT(e.state.r_adj_he[3], 0.45e-6);
    EXPECT_EQ(e.state.r_adj_n2[5], 0.55e-6);  // the difference is clamped to 0
    EXPECT_EQ(e.state.r_adj_he[5], 0.45e-6);  // 22 does not exceed 25
    EXPECT_EQ(e.state.r_adj_n2[0], 0.55e-6);
    EXPECT_EQ(e.state.r_adj_he[0], 0.45e-6);
  }
  // The adjustment fades linearly over the regeneration time.
  e.adjust_radii_after_interval(0.0);
  const double full = e.state.r_adj_n2[3] - 0.55e-6;
  e.adjust_radii_after_interval(10080.0);
  EXPECT_NEAR(e.state.r_adj_n2[3] - 0.55e-6, full * 0.5, full * 1e-9);
}

TEST_F(AdjustRadii, ANewRadiusLargerThanTheInitialOneChangesNothing) {
  // Without crushing r_new = X / (gammaC * MG) is larger than r_crit for a
  // small excess gradient; the difference is clamped to 0.
  e.state.adj_crush_n2.fill(0.0);
  e.state.g_init_n2.fill(1.0);
  e.state.max_gradient.fill(2.0);
  e.adjust_radii_after_interval(0.0);
  for (int i = 0; i < kCompartments; ++i) EXPECT_EQ(e.state.r_adj_n2[i], 0.55e-6);
}

class Crushing : public ::testing::Test {
 protected:
  // A scale where every pressure below is exact: 10 depth units per atm,
  // no other gases.
  DecoModel e = sea_level_engine();
  void SetUp() override {
    e.constants.units_per_atm = 10.0;
    e.state.barometric_pressure = 10.0;
    e.constants.other_gases_pressure = 0.0;
    e.constants.water_vapour_pressure = 0.0;
    e.state.r_adj_n2.fill(0.55e-6);
    e.state.r_adj_he.fill(0.45e-6);
  }
  void tensions(double start, double end) { tensions(e, start, end); }
  static void tensions(DecoModel& engine, double start, double end) {
    engine.state.pass.p_n2_start.fill(start);
    engine.state.pass.p_he_start.fill(0.0);
    engine.state.pass.p_n2.fill(end);
    engine.state.pass.p_he.fill(0.0);
  }
};

TEST_F(Crushing, BelowTheOnsetTheCrushingPressureIsTheEndGradient) {
  ASSERT_EQ(8.2 * 10.0, 82.0);
  tensions(10.0, 12.0);
  e.update_crushing_pressures(0.0, 50.0, 50.0);
  for (int i = 0; i < kCompartments; ++i) {
    EXPECT_EQ(e.state.pass.max_crush_n2[i], (10.0 + 50.0) - 12.0);
    EXPECT_EQ(e.state.pass.max_crush_he[i], (10.0 + 50.0) - 12.0);
  }
  // A smaller or negative end gradient leaves the larger value stored.
  tensions(40.0, 45.0);
  e.update_crushing_pressures(50.0, 20.0, 50.0);
  EXPECT_EQ(e.state.pass.max_crush_n2[0], 48.0);
  EXPECT_EQ(e.state.pass.max_crush_he[0], 48.0);

  DecoModel fresh = e;
  fresh.state.pass.max_crush_n2.fill(0.0);
  fresh.state.pass.max_crush_he.fill(0.0);
  fresh.update_crushing_pressures(50.0, 20.0, 50.0);  // gradient 30 - 45 < 0
  EXPECT_EQ(fresh.state.pass.max_crush_n2[0], 0.0);
  EXPECT_EQ(fresh.state.pass.max_crush_he[0], 0.0);

  // The altitude offset counts at every depth, also at 0.
  fresh.state.altitude_offset = 1.5;
  tensions(fresh, 10.0, 9.0);
  fresh.update_crushing_pressures(0.0, 0.0, 50.0);
  EXPECT_EQ(fresh.state.pass.max_crush_n2[0], (1.5 + 10.0) - 9.0);
}

TEST_F(Crushing, AStartExactlyAtTheOnsetGradientIsTheOnset) {
  // Start ambient 110, start tension 28: gradient exactly 82.
  tensions(28.0, 30.0);
  e.update_crushing_pressures(100.0, 200.0, 50.0);
  for (int i = 0; i < kCompartments; ++i) {
    EXPECT_EQ(e.state.pass.onset_amb_pressure[i], 110.0);
    EXPECT_EQ(e.state.pass.onset_gas_tension[i], 28.0);
  }
  // Past the onset the nuclei are crushed by more than the end gradient.
  EXPECT_GT(e.state.pass.max_crush_n2[0], 82.0);
  EXPECT_LT(e.state.pass.max_crush_n2[0], 210.0 - 30.0);
}

TEST_F(Crushing, CrushingPressureBeyondTheOnsetFollowsTheBoyleLawOfTheNucleus) {
  tensions(28.0, 30.0);
  e.update_crushing_pressures(100.0, 200.0, 50.0);
  const double g_pa = 8.2 * kPa;
  const double b = (0.257 - 0.0179) * 2.0;
  const double r_on = 1.0 / (1.0 / 0.55e-6 + g_pa / b);
  const double u = 1.0 / 10.0;
  const double p_end_pa = (u * 210.0) * kPa;
  const double p_on_pa = (110.0 * u) * kPa;
  const double t_on_pa = (28.0 * u) * kPa;
  const double a = (b / r_on + (p_end_pa - p_on_pa)) + t_on_pa;
  const double c = std::pow(r_on, 3.0) * t_on_pa;
  const double r_end = solve_bubble_radius(a, b, c, b / a, r_on);
  const double crush_pa =
      (1.0 - std::pow(r_on, 3.0) / std::pow(r_end, 3.0)) * t_on_pa + ((p_end_pa + g_pa) - p_on_pa);
  EXPECT_EQ(e.state.pass.max_crush_n2[0], (crush_pa * kAtmPerPa) * 10.0);
  // The gas inside the impermeable nucleus keeps p·V: T_on·r_on³ = p_gas·r_end³.
  EXPECT_LT(r_end, r_on);
  const double gas_pressure = (a - b / r_end);
  EXPECT_NEAR(gas_pressure * std::pow(r_end, 3.0), t_on_pa * std::pow(r_on, 3.0),
              1e-9 * t_on_pa * std::pow(r_on, 3.0));
  // Helium nuclei are smaller and get their own value.
  EXPECT_NE(e.state.pass.max_crush_he[0], e.state.pass.max_crush_n2[0]);
}

TEST_F(Crushing, AStartAboveTheOnsetKeepsTheOnsetFoundEarlier) {
  e.state.pass.onset_amb_pressure.fill(95.0);
  e.state.pass.onset_gas_tension.fill(13.0);
  tensions(20.0, 22.0);  // start gradient 110 - 20 = 90 > 82
  e.update_crushing_pressures(100.0, 200.0, 50.0);
  EXPECT_EQ(e.state.pass.onset_amb_pressure[0], 95.0);
  EXPECT_EQ(e.state.pass.onset_gas_tension[0], 13.0);
}

TEST_F(Crushing, TheOnsetSearchFindsWhereTheGradientReachesTheOnset) {
  // Start gradient 110 - 48 = 62 < 82: the onset lies inside the descent.
  e.state.pass.p_n2.fill(48.0);
  e.state.pass.p_he.fill(0.0);
  e.load_travel_segment(100.0, 200.0, 50.0);
  e.update_crushing_pressures(100.0, 200.0, 50.0);
  for (int i : {0, 8, 15}) {
    const double p_on = e.state.pass.onset_amb_pressure[i];
    EXPECT_GT(p_on, 110.0);
    EXPECT_LT(p_on, 210.0);
    // The gradient at the onset is the onset gradient, to the search's
    // time tolerance of 0.001 minute (0.05 depth units at this rate).
    EXPECT_NEAR(p_on - e.state.pass.onset_gas_tension[i], 82.0, 0.06) << i;
    // The tension at the onset is the loaded tension at that moment.
    const double t = (p_on - 110.0) / 50.0;
    const double tension = schreiner_tension(0.79 * 110.0, 0.79 * 50.0, t, k_n2[i], 48.0);
    EXPECT_NEAR(e.state.pass.onset_gas_tension[i], tension, 1e-9) << i;
  }
}

TEST(RegenerateNuclei, UncrushedNucleiNeedNoAdjustment) {
  DecoModel e = sea_level_engine();
  e.state.r_adj_n2.fill(0.55e-6);
  e.state.r_adj_he.fill(0.45e-6);
  e.regenerate_nuclei(60.0);
  for (int i = 0; i < kCompartments; ++i) {
    EXPECT_EQ(e.state.adj_crush_n2[i], 0.0);
    EXPECT_EQ(e.state.adj_crush_he[i], 0.0);
    EXPECT_NEAR(e.state.r_regen_n2[i], 0.55e-6, 1e-20);
    EXPECT_NEAR(e.state.r_regen_he[i], 0.45e-6, 1e-20);
  }
}

TEST(RegenerateNuclei, CrushedNucleiRegrowOverTheDiveTime) {
  DecoModel e = sea_level_engine();
  e.state.r_adj_n2.fill(0.55e-6);
  e.state.r_adj_he.fill(0.45e-6);
  e.state.pass.max_crush_n2.fill(120.0);
  e.state.pass.max_crush_he.fill(130.0);
  const double t = 45.0;
  e.regenerate_nuclei(t);

  const double u = 1.0 / 33.066;
  const double crush_pa = (120.0 * u) * kPa;
  const double w = 1.0 / ((0.257 - 0.0179) * 2.0);
  const double r_end = 1.0 / (w * crush_pa + 1.0 / 0.55e-6);
  const double e_t = std::exp(-(t / 20160.0));
  const double r_regen = (r_end - 0.55e-6) * e_t + 0.55e-6;
  const double ratio = ((0.55e-6 - r_regen) * r_end) / ((0.55e-6 - r_end) * r_regen);
  EXPECT_EQ(e.state.r_regen_n2[4], r_regen);
  EXPECT_EQ(e.state.adj_crush_n2[4], ((ratio * crush_pa) * kAtmPerPa) * 33.066);
  EXPECT_GT(r_regen, r_end);
  EXPECT_LT(r_regen, 0.55e-6);
  EXPECT_LT(e.state.adj_crush_n2[4], 120.0);

  // No time to regenerate: the crushing pressure stands; a very long time:
  // the nuclei are back to their start and the crushing is forgotten.
  e.regenerate_nuclei(0.0);
  EXPECT_NEAR(e.state.adj_crush_n2[0], 120.0, 1e-9);
  EXPECT_NEAR(e.state.adj_crush_he[0], 130.0, 1e-9);
  e.regenerate_nuclei(20160.0 * 40);
  EXPECT_NEAR(e.state.adj_crush_n2[0], 0.0, 1e-9);
  EXPECT_NEAR(e.state.r_regen_n2[0], 0.55e-6, 1e-18);
}

TEST(InitialGradients, FromTheRegeneratedRadiiAndCopiedToTheAllowable) {
  DecoModel e = sea_level_engine();
  for (int i = 0; i < kCompartments; ++i) {
    e.state.r_regen_n2[i] = 0.55e-6 - i * 1e-8;
    e.state.r_regen_he[i] = 0.45e-6 - i * 1e-8;
  }
  e.state.g_allow_n2.fill(-1.0);
  e.compute_initial_gradients();
  const double x = ((0.257 - 0.0179) * 0.0179) * 2.0;
  for (int i = 0; i < kCompartments; ++i) {
    EXPECT_EQ(e.state.g_init_n2[i], ((x / (e.state.r_regen_n2[i] * 0.257)) * 33.066) * kAtmPerPa);
    EXPECT_EQ(e.state.g_init_he[i], (33.066 * (x / (e.state.r_regen_he[i] * 0.257))) * kAtmPerPa);
    EXPECT_EQ(e.state.g_allow_n2[i], e.state.g_init_n2[i]);
    EXPECT_EQ(e.state.g_allow_he[i], e.state.g_init_he[i]);
  }
  // 0.55 micron nuclei allow about 0.6 atm of supersaturation.
  EXPECT_NEAR(e.state.g_init_n2[0] / 33.066, 0.5977, 0.0001);
}

}  // namespace
}  // namespace brennic
