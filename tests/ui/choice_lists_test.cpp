#include <gtest/gtest.h>

#include "ui/choice_lists.h"

namespace brennic {
namespace {

TEST(ChoiceLists, SummedStepsDriftAsSumsOfDoublesDo) {
  const Choices rmv = summed_choices(0.2, 0.1, 2.0, 1);
  ASSERT_EQ(rmv.size(), 18u);
  EXPECT_EQ(rmv.front(), "0.2");
  EXPECT_EQ(rmv.back(), "1.9");

  EXPECT_EQ(summed_choices(1.0, 0.1, 1.7, 1, true),
            (Choices{"1.0", "1.1", "1.2", "1.3", "1.4", "1.5", "1.6"}));
  EXPECT_EQ(summed_choices(3.0, 1.5, 10.0, 1), (Choices{"3.0", "4.5", "6.0", "7.5", "9.0"}));
}

TEST(ChoiceLists, WholeAndHundredthLists) {
  const Choices metres = depth_choices(true, 165, 500);
  EXPECT_EQ(metres.front(), "3");
  EXPECT_EQ(metres.back(), "165");
  EXPECT_EQ(metres.size(), 55u);
  const Choices feet = depth_choices(false, 99, 300);
  EXPECT_EQ(feet.front(), "10");
  EXPECT_EQ(feet.back(), "300");
  EXPECT_EQ(depth_choices(true, 166, 500, 0, 0).back(), "165");

  const Choices setpoints = hundredth_choices(50, 160, 5);
  EXPECT_EQ(setpoints.front(), "0.50");
  EXPECT_EQ(setpoints[1], "0.55");
  EXPECT_EQ(setpoints.back(), "1.60");
  EXPECT_EQ(setpoints.size(), 23u);

  const Choices days = with_dash(whole_choices(0, 14));
  EXPECT_EQ(days.front(), "-");
  EXPECT_EQ(days[1], "0");
  EXPECT_EQ(days.back(), "14");
  EXPECT_EQ(whole_choices(0, 10000, 500).back(), "10000");
}

}  // namespace
}  // namespace brennic
