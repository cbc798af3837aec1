#include <gtest/gtest.h>

#include <cstring>

#include "settings_block/planner_settings.h"

namespace brennic {
namespace {

template <typename T>
T field_at(const SettingsBlock& block, std::size_t offset) {
  T value{};
  std::memcpy(&value, block.data() + offset, sizeof(T));
  return value;
}

TEST(SettingsBlock, DefaultsSitAtTheirOffsets) {
  const SettingsBlock block = to_block(PlannerSettings{});
  EXPECT_EQ(field_at<double>(block, 0), 0.7);
  EXPECT_EQ(field_at<std::int32_t>(block, 28), 2);    // conservatism
  EXPECT_EQ(field_at<double>(block, 40), 2.0);        // hours_at_elevation
  EXPECT_EQ(field_at<double>(block, 56), 2.0);        // travel_hours
  EXPECT_EQ(field_at<double>(block, 72), 2.0);        // switch_stop_shallow
  EXPECT_EQ(field_at<double>(block, 80), 2.0);        // switch_stop_deep
  EXPECT_EQ(field_at<double>(block, 88), 10.0);       // stop_step
  EXPECT_EQ(field_at<double>(block, 96), 10.0);
  EXPECT_EQ(field_at<double>(block, 104), 10.0);
  EXPECT_EQ(field_at<double>(block, 112), 0.7);       // bottom_rmv
  EXPECT_EQ(field_at<double>(block, 120), 0.6);       // deco_rmv
  EXPECT_EQ(field_at<double>(block, 128), 1.6);
  EXPECT_EQ(field_at<double>(block, 136), 1.5);
  EXPECT_EQ(field_at<double>(block, 144), 1.4);
  EXPECT_EQ(field_at<double>(block, 152), 20.0);      // max_depth_o2
  EXPECT_EQ(field_at<std::int32_t>(block, 172), 1);   // model VPM-B
}

TEST(SettingsBlock, GapsReservedAndUnsetFieldsAreZero) {
  const SettingsBlock block = to_block(PlannerSettings{});
  const std::size_t zero_ranges[][2] = {{8, 40}, {48, 56}, {64, 72}, {160, 172}, {176, 288}};
  for (const auto& range : zero_ranges) {
    for (std::size_t i = range[0]; i < range[1]; ++i) {
      if (i >= 28 && i < 32) continue;  // conservatism
      EXPECT_EQ(block[i], 0) << "byte " << i;
    }
  }
}

TEST(SettingsBlock, RoundTripsOnlyAnExactBlock) {
  PlannerSettings changed;
  changed.depth_unit = 1;
  changed.metric = 1;
  changed.narcotic_o2 = 1;
  const SettingsBlock block = to_block(changed);
  EXPECT_EQ(block[285], 1);

  PlannerSettings loaded;
  ASSERT_TRUE(from_block(block, loaded));
  EXPECT_EQ(loaded.depth_unit, 1);
  EXPECT_EQ(loaded.narcotic_o2, 1);

  PlannerSettings untouched;
  EXPECT_FALSE(from_block(std::span(block.data(), 287), untouched));
  EXPECT_EQ(untouched.depth_unit, 0);
}

TEST(SettingsBlock, MinimumStopTableAndDefaultRateLines) {
  EXPECT_EQ(kMinStopTable[2], 0.16666666);
  EXPECT_EQ(kMinStopTable[3], 0.016666666);
  const RateLines lines;
  ASSERT_EQ(lines.ascent_lines.size(), 1u);
  EXPECT_EQ(lines.ascent_lines[0], "500-0, 30");
  ASSERT_EQ(lines.descent_lines.size(), 1u);
  EXPECT_EQ(lines.descent_lines[0], "0-500, 50");
}

}  // namespace
}  // namespace brennic
