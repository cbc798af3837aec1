#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plan/plan_messages.h"
#include "plan_test_support.h"

namespace brennic {
namespace {

using test::closed_circuit;
using test::failure_of;
using test::open_circuit;
using test::PlanInput;

// Each case breaks the rule named by its text and also every later rule it
// can, so the earlier test must win.
struct ErrorCase {
  const char* name;
  PlanInput input;
  const char* expected;
};

PlanInput breaks_everything_after_the_stop_size() {
  PlanInput input = open_circuit({"150, -, 18/35"});
  input.rate_lines.descent_lines = {"0-60, 0", "70-500, 50"};
  input.rate_lines.ascent_lines = {"500-100, 0", "90-0, 10"};
  return input;
}

std::vector<ErrorCase> error_cases() {
  std::vector<ErrorCase> cases;
  {
    PlanInput input = open_circuit({});
    input.rate_lines.ascent_lines.clear();
    input.settings.stop_step = 0.0;
    cases.push_back({"no ascent lines", input, kNoRateLinesText});
    input.rate_lines = RateLines{};
    input.rate_lines.descent_lines.clear();
    cases.push_back({"no descent lines", input, kNoRateLinesText});
  }
  {
    PlanInput input = open_circuit({});
    input.settings.stop_step = 0.0;
    cases.push_back({"no level lines", input, kNoLevelLinesText});
  }
  for (const double stop_step : {0.0, -10.0, 0.049, std::nan("")}) {
    PlanInput input = breaks_everything_after_the_stop_size();
    input.settings.stop_step = stop_step;
    cases.push_back({"stop size", input, kBadStopStepText});
  }
  cases.push_back({"no timed level", breaks_everything_after_the_stop_size(), kNoTimedLevelText});
  {
    PlanInput input = breaks_everything_after_the_stop_size();
    input.page.level_lines = {"150, 20, 18/35"};
    cases.push_back({"descent rate 0", input, kBadDescentRateText});
    input.rate_lines.descent_lines = {"0-60, 30", "60-500, -5"};
    cases.push_back({"negative descent rate", input, kBadDescentRateText});
    input.rate_lines.descent_lines = {"0-60, 30", "70-500, 50"};
    cases.push_back({"ascent rate 0", input, kBadAscentRateText});
    input.rate_lines.ascent_lines = {"500-100, 30", "90-0, 10"};
    cases.push_back({"ascent gap", input, kAscentGapText});
    input.rate_lines.ascent_lines = {"500-100, 30", "100-0, 10"};
    cases.push_back({"descent gap", input, kDescentGapText});
  }
  {
    PlanInput input = closed_circuit({"150, -, 18/35, 1.30", "100, -, 18/35, 1.30"});
    cases.push_back({"no timed closed-circuit level", input, kNoCcrLevelText});
    input.rate_lines.descent_lines = {"0-60, 30", "70-500, 50"};
    cases.push_back({"descent gap before the closed-circuit test", input, kDescentGapText});
  }
  return cases;
}

TEST(PlanErrors, EachErrorInItsOrder) {
  for (const ErrorCase& c : error_cases()) EXPECT_EQ(failure_of(c.input), c.expected) << c.name;
}

TEST(PlanErrors, SmallestStopSizeIsAccepted) {
  PlanInput input = open_circuit({"150, 20, 18/35"});
  input.settings.stop_step = 0.05;
  EXPECT_EQ(failure_of(input), "");
}

TEST(PlanErrors, BandsMeetingWithinAThousandthPass) {
  PlanInput input = open_circuit({"150, 20, 18/35"});
  input.rate_lines.ascent_lines = {"500-100, 30", "100.0005-0, 10"};
  input.rate_lines.descent_lines = {"0-60, 30", "59.9995-500, 50"};
  EXPECT_EQ(failure_of(input), "");
  input.rate_lines.ascent_lines = {"500-100.002, 30", "100-0, 10"};
  EXPECT_EQ(failure_of(input), kAscentGapText);
}

TEST(PlanErrors, AscentStuckAboveATinyOverlapIsRefused) {
  // The next band starts just above where the ascent stands, so the ascent
  // keeps choosing the band it has finished; the leg table bounds it.
  PlanInput input = open_circuit({"150, 20, 18/35"});
  input.rate_lines.ascent_lines = {"500-100.0005, 30", "100-0, 10"};
  EXPECT_EQ(failure_of(input), kTooManyLegsText);
}

TEST(PlanErrors, OnlyTheFirstTenRateLinesAreRead) {
  PlanInput input = open_circuit({"150, 20, 18/35"});
  input.rate_lines.descent_lines.clear();
  for (int i = 0; i < 10; ++i) {
    input.rate_lines.descent_lines.push_back(std::to_string(i * 10) + "-" + std::to_string(i * 10 + 10) + ", 30");
  }
  input.rate_lines.descent_lines.push_back("100-500, 0");  // an eleventh line is never read
  EXPECT_EQ(failure_of(input), "");
}

std::vector<std::string> numbered_lines(int count, const std::string& prefix, const std::string& suffix) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(prefix + std::to_string(i) + suffix);
  return lines;
}

TEST(PlanLimits, LevelAndDecoListsHoldTwenty) {
  EXPECT_EQ(failure_of(open_circuit(std::vector<std::string>(20, "100, 1, 21"))), "");
  EXPECT_EQ(failure_of(open_circuit(std::vector<std::string>(21, "100, 1, 21"))), kTooManyLevelsText);
  EXPECT_EQ(failure_of(open_circuit({"150, 20, 18/35"}, std::vector<std::string>(21, "50"))),
            kTooManyDecoGasesText);
}

TEST(PlanLimits, MixTableHoldsTwenty) {
  // Ten level mixes and ten deco mixes fill the table; one more is refused.
  const std::vector<std::string> levels = numbered_lines(10, "100, 1, ", "");
  EXPECT_EQ(failure_of(open_circuit(levels, numbered_lines(10, "", "/5"))), "");
  EXPECT_EQ(failure_of(open_circuit(levels, numbered_lines(11, "", "/5"))), kTooManyMixesText);
}

TEST(PlanLimits, LegTableHoldsForty) {
  // Each dive down to 100 crosses ten descent bands.
  PlanInput input = open_circuit({"100, 1, 21", "5, 1, 21", "100, 1, 21", "5, 1, 21", "100, 1, 21"});
  input.rate_lines.descent_lines = {"0-10, 30",  "10-20, 30", "20-30, 30", "30-40, 30", "40-50, 30",
                               "50-60, 30", "60-70, 30", "70-80, 30", "80-90, 30", "90-500, 30"};
  EXPECT_EQ(failure_of(input), "");
  input.page.level_lines.push_back("5, 1, 21");
  input.page.level_lines.push_back("100, 1, 21");
  EXPECT_EQ(failure_of(input), kTooManyLegsText);
}

TEST(PlanLimits, LegTableFilledOnTheAscentIsNotBlamedOnTheLastGas) {
  // Twenty levels fill the leg table before the ascent reaches oxygen.
  std::vector<std::string> levels;
  for (int depth = 300; depth > 100; depth -= 10) levels.push_back(std::to_string(depth) + ", 2, 18/45");
  EXPECT_EQ(failure_of(open_circuit(levels, {"50", "100"})), kTooManyLegsText);
}

TEST(PlanLimits, LevelAboveTheSurfaceIsRefusedAsSuch) {
  EXPECT_EQ(failure_of(open_circuit({"-50, 20, 21"})), kLevelAboveSurfaceText);
  EXPECT_EQ(failure_of(open_circuit({"100, 20, 21", "-1, 5, 21"})), kLevelAboveSurfaceText);
}

TEST(PlanLimits, RefusedPlanKeepsWhatWasAttachedUntilReleased) {
  PlanInput input = open_circuit({"150, 20, 18/35"});
  input.rate_lines.ascent_lines = {"500-100, 30", "90-0, 10"};
  const auto built = test::build(input);
  ASSERT_FALSE(built->ok);
  EXPECT_EQ(built->plan->mix_count, 1);
  release_plan(built->plan.get());
  EXPECT_EQ(built->plan->mix_count, 0);
}

}  // namespace
}  // namespace brennic
