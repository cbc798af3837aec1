#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "settings_block/depth_conversion.h"
#include "plan/unit_change.h"

namespace brennic {
namespace {

struct DepthCase {
  double value;
  DepthDirection direction;
  std::int32_t expected;
};

TEST(ConvertDepthValue, TablePairsTenfoldPairsAndThirds) {
  const DepthCase cases[] = {
      {0.0, DepthDirection::to_metres, 0},
      {0.0, DepthDirection::to_feet, 0},
      {35.0, DepthDirection::to_metres, 11},      // no pair: a third
      {1000.0, DepthDirection::to_metres, 300},   // 100 ft pairs with 30 m
      {10000.0, DepthDirection::to_metres, 3333}, // 1000 has no pair
      {4.5, DepthDirection::to_feet, 12},         // truncated to 4, three times
      {7.5, DepthDirection::to_feet, 21},
      {200.0, DepthDirection::to_feet, 660},      // 20 m pairs with 66 ft
      {33.0, DepthDirection::to_metres, 10},
      {10.0, DepthDirection::to_feet, 33},
      {25.9, DepthDirection::to_metres, 8},
      {90.0, DepthDirection::to_feet, 300},       // last pair
      {0.5, DepthDirection::to_metres, 0},
      {-30.0, DepthDirection::to_metres, -10},    // no pair, tenfold search fails too
      {-7.0, DepthDirection::to_feet, -21},
  };
  for (const DepthCase& c : cases) {
    EXPECT_EQ(convert_depth_value(c.value, c.direction), c.expected)
        << c.value << (c.direction == DepthDirection::to_metres ? " to metres" : " to feet");
  }
}

TEST(ConvertDepthValue, TableRunsInBothDirections) {
  ASSERT_EQ(metric_pairs.size(), 37u);
  for (const MetricPair& pair : metric_pairs) {
    EXPECT_EQ(convert_depth_value(pair.feet, DepthDirection::to_metres), pair.metres);
    EXPECT_EQ(convert_depth_value(pair.metres, DepthDirection::to_feet), pair.feet);
  }
}

TEST(ConvertDepthValue, OutOfRangeValuesStayWithinThirtyTwoBits) {
  constexpr auto highest = std::numeric_limits<std::int32_t>::max();
  constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(convert_depth_value(1e12, DepthDirection::to_feet), highest);
  EXPECT_EQ(convert_depth_value(-1e12, DepthDirection::to_feet), lowest);
  EXPECT_EQ(convert_depth_value(1e300, DepthDirection::to_metres), highest / 3);
  EXPECT_EQ(convert_depth_value(std::numeric_limits<double>::infinity(), DepthDirection::to_feet),
            highest);
  EXPECT_EQ(convert_depth_value(std::nan(""), DepthDirection::to_metres), 0);
}

TEST(ChangeDepthUnit, DefaultsToMetresAndBack) {
  PlannerSettings settings;
  RateLines lines;
  settings.dive_elevation = 1000;
  settings.last_dive_elevation = 35;
  settings.ascended_from = 3000;
  settings.average_elevation = 100;

  change_depth_unit(1, settings, lines);
  EXPECT_EQ(settings.depth_unit, 1);
  EXPECT_EQ(settings.metric, 1);
  EXPECT_EQ(settings.stop_step, 3.0);
  EXPECT_EQ(settings.last_stop_oc, 3.0);
  EXPECT_EQ(settings.last_stop_ccr, 3.0);
  EXPECT_EQ(settings.max_depth_o2, 6.0);
  EXPECT_EQ(settings.dive_elevation, 300);
  EXPECT_EQ(settings.last_dive_elevation, 11);
  EXPECT_EQ(settings.ascended_from, 900);
  EXPECT_EQ(settings.average_elevation, 30);
  EXPECT_EQ(lines.ascent_lines, std::vector<std::string>{"150-0, 9"});
  EXPECT_EQ(lines.descent_lines, std::vector<std::string>{"0-150, 15"});

  change_depth_unit(0, settings, lines);
  EXPECT_EQ(settings.depth_unit, 0);
  EXPECT_EQ(settings.metric, 0);
  EXPECT_EQ(settings.stop_step, 10.0);
  EXPECT_EQ(settings.last_stop_oc, 10.0);
  EXPECT_EQ(settings.max_depth_o2, 20.0);
  EXPECT_EQ(settings.dive_elevation, 1000);
  EXPECT_EQ(settings.last_dive_elevation, 33);  // 11 m has no pair: three times
  EXPECT_EQ(settings.ascended_from, 3000);
  EXPECT_EQ(lines.ascent_lines, std::vector<std::string>{"500-0, 30"});
  EXPECT_EQ(lines.descent_lines, std::vector<std::string>{"0-500, 50"});
}

TEST(ChangeDepthUnit, RateLinesAreReadFieldByFieldAndTruncated) {
  PlannerSettings settings;
  RateLines lines;
  lines.ascent_lines = {"500.5-100, 30.9", "100-0,10", "nonsense"};
  lines.descent_lines = {"0-35, 60"};
  change_depth_unit(1, settings, lines);
  EXPECT_EQ(lines.ascent_lines,
            (std::vector<std::string>{"150-30, 9", "30-0, 3", "0-0, 0"}));
  EXPECT_EQ(lines.descent_lines, std::vector<std::string>{"0-11, 18"});
}

TEST(ChangeDepthUnit, TheSameUnitConvertsNothing) {
  PlannerSettings settings;
  settings.stop_step = 35.0;
  settings.dive_elevation = 1000;
  RateLines lines;
  lines.ascent_lines = {"35-0, 35"};
  change_depth_unit(0, settings, lines);
  EXPECT_EQ(settings.stop_step, 35.0);
  EXPECT_EQ(settings.dive_elevation, 1000);
  EXPECT_EQ(lines.ascent_lines, std::vector<std::string>{"35-0, 35"});

  settings.depth_unit = 1;  // metric byte out of step: the unit change sets both
  change_depth_unit(1, settings, lines);
  EXPECT_EQ(settings.metric, 1);
  EXPECT_EQ(settings.stop_step, 35.0);
}

TEST(ChangeVolumeUnit, CubicFeetToLitresAndBack) {
  PlannerSettings settings;
  change_volume_unit(1, settings);
  EXPECT_EQ(settings.volume_unit, 1);
  EXPECT_EQ(settings.bottom_rmv, 0.7 * 28.316847);
  EXPECT_EQ(settings.deco_rmv, 0.6 * 28.316847);
  EXPECT_NEAR(settings.bottom_rmv, 19.8217929, 1e-7);
  EXPECT_NEAR(settings.deco_rmv, 16.9901082, 1e-7);

  change_volume_unit(1, settings);  // same unit again
  EXPECT_NEAR(settings.bottom_rmv, 19.8217929, 1e-7);

  change_volume_unit(0, settings);
  EXPECT_EQ(settings.volume_unit, 0);
  EXPECT_NEAR(settings.bottom_rmv, 0.7, 1e-12);
  EXPECT_NEAR(settings.deco_rmv, 0.6, 1e-12);
}

}  // namespace
}  // namespace brennic
