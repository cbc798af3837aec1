#include <gtest/gtest.h>

#include "cli/cli_runner.h"
#include "settings/warning_limits_store.h"
#include "support/temp_home.h"

namespace brennic::testing {
namespace {

std::vector<std::string> metric_plan(std::vector<std::string> lines) {
  return joined(joined({"--defaults", "--json"}, metric_options()), lines);
}

std::vector<std::string> kinds_of(const nlohmann::json& output) {
  std::vector<std::string> kinds;
  for (const auto& warning : output["warnings"]) kinds.push_back(warning["kind"].get<std::string>());
  return kinds;
}

bool has_kind(const nlohmann::json& output, const std::string& kind, const std::string& level) {
  for (const auto& warning : output["warnings"]) {
    if (warning["kind"] == kind && warning["level"] == level) return true;
  }
  return false;
}

// The dangerous plans a diver could enter: each is warned, and --strict
// turns each down with status 3; the standard plan carries no warning.
struct ExamplePlan {
  const char* name;
  std::vector<std::string> lines;
  const char* kind;
};

class ExamplePlans : public ::testing::TestWithParam<ExamplePlan> {};

TEST_P(ExamplePlans, AreWarnedAndStrictRefusesThem) {
  const ExamplePlan& example = GetParam();
  const CliOutput run = run_cli_with(metric_plan(example.lines));
  ASSERT_EQ(run.status, kExitSchedule) << run.err;
  EXPECT_TRUE(has_kind(run.json(), example.kind, "danger")) << run.out;

  const CliOutput strict = run_cli_with(joined(metric_plan(example.lines), {"--strict"}));
  EXPECT_EQ(strict.status, kExitDanger);
  EXPECT_EQ(strict.out, run.out) << "the schedule and its warnings are printed all the same";
  EXPECT_NE(strict.err.find("--strict: the plan carries "), std::string::npos) << strict.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, ExamplePlans,
    ::testing::Values(ExamplePlan{"deep_on_18_45", {"--level", "200, 25, 18/45"}, "ppo2_high"},
                      ExamplePlan{"deco_gas_too_deep", {"--level", "60, 25, 18/45", "--deco", "50 40m"},
                                  "deco_gas_depth"},
                      ExamplePlan{"setpoint_5", {"--ccr", "--level", "60, 25, 18/45, 5.0"}, "setpoint_high"},
                      ExamplePlan{"setpoint_below_the_diluent", {"--ccr", "--level", "60, 25, 18/45, 0.10"},
                                  "setpoint_unreachable"},
                      ExamplePlan{"hypoxic_from_the_surface", {"--level", "100, 20, 10/70", "--deco", "21/35"},
                                  "ppo2_low"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliWarnings, TheStandardPlanCarriesNoneAndStrictLetsItThrough) {
  const std::vector<std::string> standard{"--defaults", "--json", "--level", "150, 20, 18/35",
                                          "--deco",     "50",     "--deco",  "100"};
  const CliOutput run = run_cli_with(joined(standard, {"--strict"}));
  EXPECT_EQ(run.status, kExitSchedule) << run.err;
  EXPECT_EQ(run.json()["warnings"], nlohmann::json::array());
  EXPECT_EQ(run.err, "");
}

TEST(CliWarnings, WarningsWithoutADangerPassStrict) {
  const CliOutput run = run_cli_with(joined(metric_plan({"--level", "35, 20, 21"}), {"--strict"}));
  EXPECT_EQ(run.status, kExitSchedule) << run.err;
  EXPECT_EQ(kinds_of(run.json()), (std::vector<std::string>{"end", "gas_density"}));
}

TEST(CliWarnings, EachWarningInJsonWithLevelKindRowValueLimitAndText) {
  const CliOutput run = run_cli_with(metric_plan({"--level", "60, 20, 10/50"}));
  ASSERT_EQ(run.status, kExitSchedule) << run.err;
  const nlohmann::json output = run.json();
  ASSERT_GE(output["warnings"].size(), 1u);
  EXPECT_EQ(output["warnings"][0],
            nlohmann::json::parse(R"({"level": "danger", "kind": "ppo2_low", "row": 0, "value": 0.1,
              "limit": 0.16, "text": "ppO2 0.10 on Des from the surface at 0 min is below 0.16: the mix 10/50 is hypoxic there, risk of blackout."})"));
  EXPECT_EQ(output["rows"][0]["label"], "Des");
  // The keys of every warning, in this order.
  const nlohmann::ordered_json in_order = nlohmann::ordered_json::parse(run.out);
  std::vector<std::string> keys;
  for (const auto& item : in_order["warnings"][0].items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"level", "kind", "row", "value", "limit", "text"}));
}

TEST(CliWarnings, ARefusedOrFailedPlanHasNone) {
  const CliOutput refused = run_cli_with({"--defaults", "--json", "--strict", "--level", "60, -, 21"});
  EXPECT_EQ(refused.status, kExitPlanFailed);
  EXPECT_EQ(refused.json()["warnings"], nlohmann::json::array());
}

// In text mode the warnings follow the table and the report.
TEST(CliWarnings, TextModePrintsThemAfterTheReport) {
  std::vector<std::string> args = joined({"--defaults", "--report"}, metric_options());
  args = joined(args, {"--level", "60, 20, 10/50"});
  const CliOutput run = run_cli_with(args);
  ASSERT_EQ(run.status, kExitSchedule) << run.err;
  const std::size_t report = run.out.find("Deco zone start: ");
  const std::size_t warnings = run.out.find("\n\nWarnings:\nDANGER: ppO2 0.10 on Des from the surface at 0 min");
  ASSERT_NE(report, std::string::npos) << run.out;
  ASSERT_NE(warnings, std::string::npos) << run.out;
  EXPECT_LT(report, warnings);
  EXPECT_EQ(run.out.back(), '\n');
}

TEST(CliWarnings, LimitsAreSetByName) {
  const std::vector<std::string> trimix{"--level", "32, 40, 32/20"};
  EXPECT_TRUE(kinds_of(run_cli_with(metric_plan(trimix)).json()).empty());
  const CliOutput tighter = run_cli_with(joined(metric_plan(trimix), {"--set", "bottom_ppo2=1.3", "--set",
                                                                       "end_limit_m=10", "--set", "otu_limit=50"}));
  ASSERT_EQ(tighter.status, kExitSchedule) << tighter.err;
  EXPECT_EQ(kinds_of(tighter.json()), (std::vector<std::string>{"bottom_ppo2", "end", "otu"}));
  EXPECT_EQ(tighter.json()["warnings"][0]["limit"], 1.3);
}

struct LimitRefusal {
  const char* assignment;
  const char* says;
};

class LimitRefusals : public ::testing::TestWithParam<LimitRefusal> {};

TEST_P(LimitRefusals, AreUsageErrors) {
  const CliOutput run =
      run_cli_with({"--defaults", "--level", "30, 20, 21", "--set", GetParam().assignment});
  EXPECT_EQ(run.status, kExitUsage);
  EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cli, LimitRefusals,
    ::testing::Values(LimitRefusal{"bottom_ppo2=1.7", "bottom_ppo2 must be between 0.5 and 1.6 atm."},
                      LimitRefusal{"gas_density=6.5", "gas_density must be between 3 and 6.2 g/l."},
                      LimitRefusal{"cns_percent=120", "cns_percent must be between 10 and 100%."},
                      LimitRefusal{"end_limit_ft=5", "end_limit_ft must be between 30 and 200 ft."},
                      LimitRefusal{"otu_limit=lots", "--set otu_limit=lots: expected a decimal number"}));

// Without --defaults the limits come from the store, as the window keeps them.
class CliStoredLimits : public TempHome {};

TEST_F(CliStoredLimits, ComeFromTheStoreUnlessDefaults) {
  WarningLimits limits;
  limits.bottom_ppo2 = 1.2;
  ASSERT_EQ(save_warning_limits(limits), "");
  const std::vector<std::string> dive{"--json", "--level", "100, 20, 32"};
  const CliOutput stored = run_cli_with(dive);
  ASSERT_EQ(stored.status, kExitSchedule) << stored.err;
  EXPECT_TRUE(has_kind(stored.json(), "bottom_ppo2", "warning")) << stored.out;
  const CliOutput defaults = run_cli_with(joined({"--defaults"}, dive));
  EXPECT_FALSE(has_kind(defaults.json(), "bottom_ppo2", "warning")) << defaults.out;
}

}  // namespace
}  // namespace brennic::testing
