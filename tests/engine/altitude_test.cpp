#include <gtest/gtest.h>

#include <cmath>

#include "engine/model/compartment_tables.h"
#include "engine/model/deco_model.h"
#include "engine/model/gas_equations.h"
#include "support/engine_fixture.h"

namespace brennic {
namespace {

using testing::sea_level_engine;

TEST(BarometricPressure, SeaLevelIsTheUnitsSurfacePressure) {
  struct Case {
    bool metric;
    bool fresh;
    double pressure;
  };
  const Case cases[] = {{false, false, 33.066},
                        {false, true, 33.914},
                        {true, false, 10.078},
                        {true, true, 10.337}};
  for (const Case& c : cases) {
    DecoModel e;
    e.settings.metric = c.metric;
    e.settings.fresh_water = c.fresh;
    e.fix_constants();
    e.state.barometric_pressure = e.barometric_pressure_at(0.0);
    EXPECT_EQ(e.state.barometric_pressure, c.pressure);
  }
}

TEST(BarometricPressure, StandardAtmosphereAtElevation) {
  DecoModel e = sea_level_engine(true);
  e.settings.fresh_water = true;
  e.state.barometric_pressure = e.barometric_pressure_at(1000.0);
  const double g = (1.0 * 6369.0) / (1.0 + 6369.0);
  EXPECT_EQ(g, 6369.0 / 6370.0);
  const double t = 288.15 - g * 6.5;
  EXPECT_EQ(e.state.barometric_pressure, std::exp(std::log(288.15 / t) * -5.255876113278518) * 10.337);
  EXPECT_NEAR(e.state.barometric_pressure, 10.337 * std::pow(t / 288.15, 5.255876113278518), 1e-12);
  EXPECT_NEAR(e.state.barometric_pressure / 10.337, 0.8870, 0.0001);

  // Feet: 3280.84 ft is the same kilometre.
  DecoModel feet = sea_level_engine();
  feet.state.barometric_pressure = feet.barometric_pressure_at(1000.0 / 0.30480000000121917);
  EXPECT_NEAR(feet.state.barometric_pressure / 33.066, e.state.barometric_pressure / 10.337, 1e-12);
}

AltitudeInfo altitude(double elevation, double average, double from, double travel, double at) {
  AltitudeInfo a;
  a.elevation = elevation;
  a.average_elevation = average;
  a.ascended_from = from;
  a.travel_hours = travel;
  a.hours_at_elevation = at;
  return a;
}

class Acclimatise : public ::testing::Test {
 protected:
  DecoModel e = sea_level_engine(true);
  void SetUp() override {
    e.constants.r_crit_n2 = 0.55e-6;
    e.constants.r_crit_he = 0.45e-6;
    e.state.pass.p_he.fill(5.0);
  }
  // A drive from sea level to 2000 m in 2 hours: start and end surface
  // pressures, the inspired nitrogen at the start and its rate of change.
  struct Drive {
    double p1, p2, start_n2, n2_rate;
  };
  Drive drive_to_2000_m() const {
    DecoModel ref = e;
    ref.state.barometric_pressure = ref.barometric_pressure_at(0.0);
    const double p1 = ref.state.barometric_pressure;
    ref.state.barometric_pressure = ref.barometric_pressure_at(2000.0);
    const double p2 = ref.state.barometric_pressure;
    return {p1, p2, (p1 - 0.493) * 0.79, ((p2 - p1) / 120.0) * 0.79};
  }
};

TEST_F(Acclimatise, AnAcclimatisedDiverIsSaturatedAtTheElevation) {
  for (double average : {2000.0, 2500.0}) {  // equal counts as acclimatised
    DecoModel a = e;
    a.acclimatise_to_elevation(altitude(2000.0, average, 0.0, 2.0, 2.0));
    a.state.barometric_pressure = a.barometric_pressure_at(2000.0);
    const double p = a.state.barometric_pressure;
    for (int i = 0; i < kCompartments; ++i) {
      EXPECT_EQ(a.state.pass.p_n2[i], (p - 0.493) * 0.79);
      EXPECT_EQ(a.state.pass.p_he[i], 0.0);
      EXPECT_EQ(a.state.r_adj_n2[i], 0.55e-6);
      EXPECT_EQ(a.state.r_adj_he[i], 0.45e-6);
    }
    EXPECT_EQ(a.constants.r_crit_n2, 0.55e-6);
  }
}

TEST_F(Acclimatise, ANewcomerCarriesTheNitrogenOfTheLowerElevation) {
  const auto [p1, p2, start, rate] = drive_to_2000_m();
  const double before = e.state.barometric_pressure;
  e.acclimatise_to_elevation(altitude(2000.0, 0.0, 0.0, 2.0, 2.0));
  EXPECT_EQ(e.state.barometric_pressure, before) << "the dive's pressure is set by its caller";
  for (int i = 0; i < kCompartments; ++i) {
    const double after_travel = schreiner_tension(start, rate, 120.0, k_n2[i], start);
    EXPECT_EQ(e.state.pass.p_n2[i], haldane_tension(after_travel, (p2 - 0.493) * 0.79, k_n2[i], 120.0));
    EXPECT_EQ(e.state.pass.p_he[i], 0.0);
    // Slow compartments still hold more than the elevation's saturation.
    if (i > 0) {
      EXPECT_GT(e.state.pass.p_n2[i], e.state.pass.p_n2[i - 1]);
    }
  }
  EXPECT_GT(e.state.pass.p_n2[15], (p2 - 0.493) * 0.79);
  EXPECT_LT(e.state.pass.p_n2[15], start);
}

TEST_F(Acclimatise, RadiiRegrowFromCompartmentToCompartment) {
  const auto [p1, p2, start, rate] = drive_to_2000_m();
  e.acclimatise_to_elevation(altitude(2000.0, 0.0, 0.0, 2.0, 2.0));
  // The chain of radii: each compartment starts from the radius the one
  // before it left, compartment 1 from the configured radius.
  const double x = ((0.257 - 0.0179) * 0.0179) * 2.0;
  const double decay = std::exp(-(120.0 / 20160.0));
  double r_he = 0.45e-6;
  double r_n2 = 0.55e-6;
  for (int i = 0; i < kCompartments; ++i) {
    const double n2 = schreiner_tension(start, rate, 120.0, k_n2[i], start);
    const double g_pa = (((n2 + e.constants.other_gases_pressure) - p2) / e.constants.units_per_atm) * 101325.0;
    for (double* r : {&r_he, &r_n2}) {
      ASSERT_LE(g_pa, x / (0.257 * *r)) << "below the bubble-formation gradient";
      const double r_end = 1.0 / (g_pa / ((0.0179 - 0.257) * 2.0) + 1.0 / *r);
      *r = (r_end - *r) * decay + *r;
    }
    EXPECT_EQ(e.state.r_adj_he[i], r_he) << i;
    EXPECT_EQ(e.state.r_adj_n2[i], r_n2) << i;
  }
  EXPECT_EQ(e.constants.r_crit_he, 0.45e-6) << "the constants of the calculation stay";
  EXPECT_EQ(e.constants.r_crit_n2, 0.55e-6);
  EXPECT_GT(r_n2, 0.55e-6);
}

TEST_F(Acclimatise, AboveTheBubbleFormationGradientTheRadiusStays) {
  // Nuclei of 5 microns form bubbles at a gradient of about 0.7 m; a
  // one-minute drive up to 4000 m leaves more than 2 m in every compartment.
  e.constants.r_crit_n2 = 5.0e-6;
  e.constants.r_crit_he = 5.0e-6;
  e.acclimatise_to_elevation(altitude(4000.0, 0.0, 0.0, 0.0, 1.0));
  for (int i = 0; i < kCompartments; ++i) {
    EXPECT_EQ(e.state.r_adj_n2[i], 5.0e-6) << i;
    EXPECT_EQ(e.state.r_adj_he[i], 5.0e-6) << i;
  }
  EXPECT_EQ(e.constants.r_crit_n2, 5.0e-6);
}

TEST_F(Acclimatise, TimesBelowAMinuteCountAsOneMinute) {
  DecoModel no_time = e;
  no_time.acclimatise_to_elevation(altitude(2000.0, 0.0, 0.0, 0.0, 0.0));
  DecoModel one_minute = e;
  one_minute.acclimatise_to_elevation(altitude(2000.0, 0.0, 0.0, 1.0 / 60.0, 1.0 / 60.0));
  EXPECT_EQ(no_time.state.pass.p_n2, one_minute.state.pass.p_n2);
  EXPECT_EQ(no_time.state.r_adj_n2, one_minute.state.r_adj_n2);
  EXPECT_EQ(no_time.state.r_adj_he, one_minute.state.r_adj_he);
}

}  // namespace
}  // namespace brennic
