#include <gtest/gtest.h>

#include <cfloat>
#include <optional>

#include "plan/deep_step.h"

namespace brennic {
namespace {

TEST(DeepStepDepth, HalfTheMaximumDepthInWholeDoubleSteps) {
  const struct {
    double max_depth;
    double stop_step;
    bool metric;
    double expected;
  } cases[] = {
      {200, 10, false, 100},  // K 900 steps to 1000
      {300, 10, false, 140},  // K 1400 is already a multiple of 200
      {230, 10, false, 120},  // K 1100 is an odd multiple of P: one more step
      {120, 10, false, 100},  // shallow dives still use at least 100 ft
      {0, 10, false, 100},    {60, 3, true, 30}, {100, 3, true, 48}, {90, 3, true, 42},
      {100, 1.5, true, 48},
      {80, 0.05, true, 39},  // 39 / 0.05 is 779.99.. in doubles: K = round(0.5 * 779) = 390
  };
  for (const auto& c : cases) {
    EXPECT_EQ(deep_step_depth(c.max_depth, c.stop_step, c.metric), std::optional<double>(c.expected))
        << c.max_depth << " / " << c.stop_step;
  }
}

TEST(DeepStepDepth, NoDepthWhenStepsNeverMeetAWholeDoubleStep) {
  // 0.25 gives P = 3 but K = 490: K + 3j is never a multiple of 6.
  EXPECT_EQ(deep_step_depth(100, 0.25, false), std::nullopt);
  EXPECT_EQ(deep_step_depth(100, 0.04, false), std::nullopt);
}

TEST(DeepStepDepth, AbsurdDepthsStayDefined) {
  // Saturated at the int limit, which no step reaches: no depth, no overflow.
  EXPECT_EQ(deep_step_depth(DBL_MAX, 10, false), std::nullopt);
  EXPECT_EQ(deep_step_depth(-DBL_MAX, 10, false), std::nullopt);
  EXPECT_EQ(deep_step_depth(DBL_MAX, 0.1, true), std::optional<double>(214748364));
}

TEST(ApplyDeepStep, DoublesTheStopSizeDownToTheDeepStep) {
  BandList ascent;
  list_append(ascent, RateBand{500, 60, -30, 10});
  list_append(ascent, RateBand{60, 0, -10, 10});
  apply_deep_step(ascent, 100, 10);
  ASSERT_EQ(ascent.count, 3);
  EXPECT_EQ(ascent[0].to_depth, 100);
  EXPECT_EQ(ascent[0].stop_step, 20);
  EXPECT_EQ(ascent[1].from_depth, 100);
  EXPECT_EQ(ascent[1].to_depth, 60);
  EXPECT_EQ(ascent[1].rate, -30);
  EXPECT_EQ(ascent[1].stop_step, 10);
  EXPECT_EQ(ascent[2].stop_step, 10);
}

TEST(ApplyDeepStep, RaisesAShallowFirstBand) {
  BandList ascent;
  list_append(ascent, RateBand{80, 0, -30, 10});
  apply_deep_step(ascent, 100, 10);
  ASSERT_EQ(ascent.count, 2);
  EXPECT_EQ(ascent[0].from_depth, 100);
  EXPECT_EQ(ascent[0].to_depth, 100);
  EXPECT_EQ(ascent[0].stop_step, 20);
  EXPECT_EQ(ascent[1].from_depth, 100);
  EXPECT_EQ(ascent[1].to_depth, 0);
}

}  // namespace
}  // namespace brennic
