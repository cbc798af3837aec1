#include <gtest/gtest.h>

#include <cmath>

#include "engine/model/oxygen_exposure.h"

namespace brennic {
namespace {

// Depths in atmospheres: the ppO2 of pure oxygen at depth D is D.
constexpr AmbientScale kAtm{0.0, 0.0, 1.0};

double rate_at(int hundredths) { return cns_rate_table[static_cast<std::size_t>(hundredths - 50)]; }

TEST(CnsRateTable, FromHalfAnAtmosphereToOnePointEight) {
  EXPECT_EQ(cns_rate_table.front(), 0.12);
  EXPECT_EQ(rate_at(140), 0.65);
  EXPECT_EQ(rate_at(113), 0.4375);
  EXPECT_EQ(rate_at(160), 2.22);
  EXPECT_EQ(rate_at(178), 31.25);
  EXPECT_EQ(cns_rate_table.back(), 50.0);
  for (std::size_t i = 1; i < cns_rate_table.size(); ++i) {
    EXPECT_GE(cns_rate_table[i], cns_rate_table[i - 1]) << "ppO2 0." << 50 + i;
  }
}

TEST(AddCnsMinutes, RateByWholeHundredthsAndAboveTheTable) {
  struct Case {
    double hundredths;
    double rate;
  };
  const Case cases[] = {{50.0, 0.12},  {140.0, 0.65}, {140.9, 0.65}, {180.0, 50.0},
                        {180.5, 50.0}, {200.0, 50.0}, {200.5, 100.0}, {250.0, 100.0}};
  for (const Case& c : cases) {
    double cns = 1.0;
    add_cns_minutes(cns, 2.0, c.hundredths);
    EXPECT_EQ(cns, 1.0 + 2.0 * c.rate) << c.hundredths;
  }
}

TEST(OpenCircuitExposure, ConstantDepth) {
  struct Case {
    double ppo2;
    double minutes;
    double cns;
  };
  const Case cases[] = {{0.49, 10.0, 0.0},       {0.5, 10.0, 10.0 * 0.12}, {1.4, 10.0, 10.0 * 0.65},
                        {1.85, 1.0, 50.0},       {2.0, 1.0, 50.0},         {2.05, 1.0, 100.0},
                        {1.8, 1.0, 50.0}};
  for (const Case& c : cases) {
    double cns = 0.0;
    double otu = 0.0;
    add_oc_exposure(kAtm, c.ppo2, c.ppo2, c.minutes, 1.0, cns, otu);
    EXPECT_EQ(cns, c.cns) << c.ppo2;
    const double expected_otu =
        c.ppo2 > 0.5 ? c.minutes * std::pow(0.5 / (c.ppo2 - 0.5), -0.83333) : 0.0;
    EXPECT_EQ(otu, expected_otu) << c.ppo2;
  }
  double cns = 0.0;
  double otu = 0.0;
  add_oc_exposure(kAtm, 1.4, 1.4, 10.0, 1.0, cns, otu);
  EXPECT_EQ(cns, 6.5);
  EXPECT_NEAR(otu, 16.32, 0.005);
}

TEST(OpenCircuitExposure, AmbientPressureFromDepthAndOxygenFraction) {
  // 32 % at 99.198 ft of salt water (4 atm) with a 3 ft altitude offset.
  const AmbientScale feet{3.0, 33.066, 33.066};
  double cns = 0.0;
  double otu = 0.0;
  add_oc_exposure(feet, 99.198, 99.198, 20.0, 0.32, cns, otu);
  const double p = ((3.0 + 33.066) + 99.198) / 33.066 * 0.32;
  EXPECT_EQ(cns, 20.0 * rate_at(static_cast<int>(std::trunc(100 * p))));
  EXPECT_EQ(otu, 20.0 * std::pow(0.5 / (p - 0.5), -0.83333));
}

TEST(OpenCircuitExposure, ChangingDepthStepsThroughEveryHundredth) {
  // An ascent from ppO2 1.6 to 1.2 over 4 minutes: the rates of 1.21 … 1.60,
  // 4/40 minute each; a descent over the same range counts the same.
  for (bool ascent : {true, false}) {
    double cns = 0.0;
    double otu = 0.0;
    add_oc_exposure(kAtm, ascent ? 1.6 : 1.2, ascent ? 1.2 : 1.6, 4.0, 1.0, cns, otu);
    ASSERT_EQ(std::trunc(100 * 1.2), 120.0);
    ASSERT_EQ(std::trunc(100 * 1.6), 160.0);
    const double dt = 4.0 / (100 * 1.6 - 100 * 1.2);
    double expected = 0.0;
    for (int i = 121; i <= 160; ++i) expected += rate_at(i) * dt;
    EXPECT_EQ(cns, expected);
    EXPECT_NEAR(dt, 0.1, 1e-12);
    const double a = std::pow(2 * (1.6 - 0.5), 1.83333);
    const double b = std::pow(2 * (1.2 - 0.5), 1.83333);
    EXPECT_EQ(otu, 0.272727 * 4.0 / (1.6 - 1.2) * (a - b));
  }
}

TEST(OpenCircuitExposure, ChangingDepthBelowHalfAnAtmosphereCountsFromHalf) {
  double cns = 0.0;
  double otu = 0.0;
  add_oc_exposure(kAtm, 0.2, 0.45, 5.0, 1.0, cns, otu);
  EXPECT_EQ(cns, 0.0);
  EXPECT_EQ(otu, 0.0);

  add_oc_exposure(kAtm, 0.3, 0.8, 3.0, 1.0, cns, otu);
  const double dt = 3.0 / (100 * 0.8 - 100 * 0.5);
  double expected = 0.0;
  for (int i = 51; i <= static_cast<int>(std::trunc(100 * 0.8)); ++i) expected += rate_at(i) * dt;
  EXPECT_EQ(cns, expected);
  EXPECT_EQ(otu, 0.272727 * 3.0 / (0.8 - 0.5) * (std::pow(2 * (0.8 - 0.5), 1.83333) - 0.0));
}

TEST(OpenCircuitExposure, ChangingDepthAboveTheTableUsesTheFixedRates) {
  double cns = 0.0;
  double otu = 0.0;
  add_oc_exposure(kAtm, 1.75, 2.25, 5.0, 1.0, cns, otu);
  const double dt = 5.0 / (100 * 2.25 - 100 * 1.75);
  double expected = 0.0;
  for (int i = 176; i <= 225; ++i) expected += (i > 200 ? 100.0 : i > 180 ? 50.0 : rate_at(i)) * dt;
  EXPECT_EQ(cns, expected);
}

TEST(ClosedCircuitExposure, NothingAtALowSetpointOrNearTheSurface) {
  double cns = 0.0;
  double otu = 0.0;
  add_ccr_exposure(kAtm, 0.5, 3.0, 3.0, 10.0, cns, otu);
  add_ccr_exposure(kAtm, 0.4, 1.0, 3.0, 10.0, cns, otu);
  add_ccr_exposure(kAtm, 1.3, 0.3, 0.5, 10.0, cns, otu);  // P_hi 0.5
  EXPECT_EQ(cns, 0.0);
  EXPECT_EQ(otu, 0.0);
}

TEST(ClosedCircuitExposure, ConstantDepthAtTheSetpointOrWhatTheDepthAllows) {
  struct Case {
    double ambient;
    double ppo2;
  };
  for (const Case c : {Case{3.0, 1.3}, Case{1.0, 1.0}, Case{0.8, 0.8}}) {
    double cns = 0.0;
    double otu = 0.0;
    add_ccr_exposure(kAtm, 1.3, c.ambient, c.ambient, 10.0, cns, otu);
    EXPECT_EQ(cns, 10.0 * rate_at(static_cast<int>(std::trunc(100 * c.ppo2)))) << c.ambient;
    EXPECT_EQ(otu, 10.0 * std::pow(0.5 / (c.ppo2 - 0.5), -0.83333)) << c.ambient;
  }
  // The whole segment deeper than the setpoint depth counts at the setpoint.
  double cns = 0.0;
  double otu = 0.0;
  add_ccr_exposure(kAtm, 1.3, 2.0, 3.0, 10.0, cns, otu);
  EXPECT_EQ(cns, 10.0 * 0.56);
}

TEST(ClosedCircuitExposure, DescentFromTheSurfaceSplitsAtTheSetpointDepth) {
  // 10 depth units per atm: the surface is 1.0 atm, depth 10 is 2.0 atm,
  // the setpoint 1.3 is reached at depth 3.
  const AmbientScale scale{0.0, 10.0, 10.0};
  double cns = 0.0;
  double otu = 0.0;
  add_ccr_exposure(scale, 1.3, 0.0, 10.0, 10.0, cns, otu);
  const double t1 = (10.0 - (1.3 * 10.0 - 10.0 - 0.0)) / ((10.0 - 0.0) / 10.0);
  ASSERT_EQ(t1, 7.0);
  const double t2 = 10.0 - t1;
  const double ramp = 0.272727 * t2 / (1.3 - 1.0) *
                      (std::pow(2 * (1.3 - 0.5), 1.83333) - std::pow(2 * (1.0 - 0.5), 1.83333));
  EXPECT_EQ(otu, 0.0 + t1 * std::pow(0.5 / (1.3 - 0.5), -0.83333) + ramp);
  // 7 minutes at 1.30, then 31 steps of 3/30 minute from 1.00 to 1.30.
  double expected = 0.0 + t1 * 0.56;
  for (int i = 100; i <= 130; ++i) expected += (t2 / 30) * rate_at(i);
  EXPECT_EQ(cns, expected);
}

TEST(ClosedCircuitExposure, ASetpointOutOfReachOverTheWholeSegmentIsARamp) {
  const AmbientScale scale{0.0, 10.0, 10.0};
  double cns = 0.0;
  double otu = 0.0;
  add_ccr_exposure(scale, 1.6, 0.0, 5.0, 5.0, cns, otu);  // 1.0 to 1.5 atm
  EXPECT_EQ(otu, 0.0 + 0.272727 * 5.0 / (1.5 - 1.0) *
                           (std::pow(2 * (1.5 - 0.5), 1.83333) - std::pow(2 * (1.0 - 0.5), 1.83333)));
  double expected = 0.0;
  for (int i = 100; i <= 150; ++i) expected += (5.0 / 50) * rate_at(i);
  EXPECT_EQ(cns, expected);
}

TEST(DecayCns, NinetyMinuteHalfTimeAndASmallRestIsZero) {
  struct Case {
    double start;
    double minutes;
    double approx;
  };
  const Case cases[] = {{80.0, 90.0, 40.0}, {80.0, 540.0, 1.25}, {40.0, 90.0, 20.0}};
  for (const Case& c : cases) {
    double cns = c.start;
    decay_cns(c.minutes, cns);
    EXPECT_EQ(cns, c.start / std::pow(2.0, c.minutes * 0.011111111111111112));
    EXPECT_NEAR(cns, c.approx, 1e-12);
  }
  double gone = 80.0;
  decay_cns(600.0, gone);
  EXPECT_EQ(gone, 0.0);
  double open = 100.0;
  decay_cns(20160.0, open);
  EXPECT_EQ(open, 0.0);
  // No interval: nothing changes, not even a small value.
  for (double si : {0.0, -5.0}) {
    double small = 0.5;
    decay_cns(si, small);
    EXPECT_EQ(small, 0.5);
  }
}

}  // namespace
}  // namespace brennic
