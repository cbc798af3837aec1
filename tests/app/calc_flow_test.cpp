#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/calc_flow.h"

namespace brennic {
namespace {

// The command line refuses these mixes before planning; lines stored by
// hand still reach the calculation, which ends with its own message.
struct MixCase {
  const char* name;
  std::vector<std::string> levels;
  const char* message;  // empty: a schedule
};

class StoredMixes : public ::testing::TestWithParam<MixCase> {};

TEST_P(StoredMixes, EndWithTheCalculationsMessage) {
  CalcState state;
  Calculator calculator;
  DivePlan plan;
  PlannerSettings settings;
  const ModelChoice model;
  RateLines rate_lines;
  PlanPage page;
  page.level_lines = GetParam().levels;
  TissueSnapshot tissue_in{};
  CalcOutcome outcome;
  const auto failure =
      run_calc({state, calculator, plan, settings, model, rate_lines, page, tissue_in, outcome});
  if (std::string(GetParam().message).empty()) {
    EXPECT_FALSE(failure.has_value()) << failure->text;
    return;
  }
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->caption, "Error");
  EXPECT_EQ(failure->text, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    CalcFlow, StoredMixes,
    ::testing::Values(MixCase{"one_percent_over_is_rounding", {"30, 20, 80/21"}, ""},
                      MixCase{"too_much_gas", {"100, 20, 80/22"}, "Total pp of all gasses exceeds 1.00"},
                      MixCase{"no_oxygen_comes_first",
                              {"100, 20, 80/22", "100, 20, 0"},
                              "Gas has zero Oxygen content - How are you going to live?"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

}  // namespace
}  // namespace brennic
