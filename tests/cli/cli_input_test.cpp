#include <gtest/gtest.h>

#include "cli/cli_runner.h"

namespace brennic::testing {
namespace {

// A text that would silently mean another dive is a usage error that
// quotes it and says what was expected.
struct BadText {
  const char* name;
  std::vector<std::string> args;
  std::vector<const char*> says;
};

class BadTexts : public ::testing::TestWithParam<BadText> {};

TEST_P(BadTexts, ExitWithStatusTwoQuotingTheTextAndTheForm) {
  std::vector<std::string> args{"--defaults"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const CliOutput run = run_cli_with(args);
  EXPECT_EQ(run.status, kExitUsage);
  EXPECT_TRUE(run.out.empty()) << run.out;
  for (const char* said : GetParam().says) EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
}

constexpr const char* kLevelForm = "expected \"depth, time, mix\"";
constexpr const char* kCcrForm = "expected \"depth, time, mix, setpoint\"";
constexpr const char* kRateForm = "expected \"from-to, rate\"";

INSTANTIATE_TEST_SUITE_P(
    Cli, BadTexts,
    ::testing::Values(
        BadText{"level_without_commas", {"--level", "60 25 18/45"}, {"--level \"60 25 18/45\"", kLevelForm}},
        BadText{"letter_o_for_zero", {"--level", "6O, 25, 18/45"}, {"the depth \"6O\" is not a number", kLevelForm}},
        BadText{"missing_field", {"--level", "60, 25"}, {"\"60, 25\"", "2 parts", kLevelForm}},
        BadText{"empty_field", {"--level", "60, , 21"}, {"the time \"\"", kLevelForm}},
        BadText{"letters_in_the_time", {"--level", "60, 2x, 21"}, {"the time \"2x\"", kLevelForm}},
        BadText{"negative_depth", {"--level", "-60, 25, 21"}, {"the depth \"-60\"", kLevelForm}},
        BadText{"mix_with_three_parts", {"--level", "60, 25, 18/45/10"}, {"not O2 or O2/He", kLevelForm}},
        BadText{"mix_letter_o", {"--level", "60, 25, 21O"}, {"\"21O\"", kLevelForm}},
        BadText{"mix_over_100", {"--level", "60, 25, 101"}, {"above 100 %"}},
        BadText{"mix_adds_over_100", {"--level", "60, 25, 80/21"}, {"add up to more than 100 %"}},
        BadText{"setpoint_on_open_circuit", {"--level", "60, 25, 18/35, 1.30"}, {"4 parts", kLevelForm}},
        BadText{"ccr_without_setpoint", {"--ccr", "--level", "60, 25, 18/35"}, {"3 parts", kCcrForm}},
        BadText{"ccr_setpoint_word", {"--ccr", "--level", "60, 25, 18/35, high"}, {"the setpoint \"high\"", kCcrForm}},
        BadText{"ccr_setpoint_zero", {"--ccr", "--level", "60, 25, 18/35, 0"}, {"above 0", kCcrForm}},
        BadText{"deco_in_metres_on_a_feet_plan",
                {"--level", "150, 20, 18/35", "--deco", "50 21m"},
                {"--deco \"50 21m\"", "is in \"m\" but the plan is in ft", "\"100 20ft\""}},
        BadText{"deco_in_feet_on_a_metre_plan",
                {"--units", "metric", "--level", "60, 20, 18/35", "--deco", "50 70ft"},
                {"is in \"ft\" but the plan is in m", "\"50/10 21m\""}},
        BadText{"deco_depth_without_unit", {"--level", "150, 20, 18/35", "--deco", "50 70"}, {"has no unit"}},
        BadText{"deco_with_comma", {"--level", "150, 20, 18/35", "--deco", "50, 70ft"}, {"the mix \"50,\""}},
        BadText{"deco_depth_zero", {"--level", "150, 20, 18/35", "--deco", "50 0ft"}, {"above 0"}},
        BadText{"ascent_without_comma", {"--level", "150, 20, 21", "--ascent", "500-0 30"}, {"--ascent \"500-0 30\"", kRateForm}},
        BadText{"descent_range", {"--level", "150, 20, 21", "--descent", "0_500, 50"}, {"--descent", "the range", kRateForm}},
        BadText{"rate_letters", {"--level", "150, 20, 21", "--ascent", "500-0, 3O"}, {"the rate \"3O\"", kRateForm}},
        BadText{"negative_breathing_rate", {"--level", "150, 20, 21", "--set", "bottom_rmv=-1"},
                {"--set bottom_rmv=-1: bottom_rmv must be between 0.1 and 3 cu ft/min."}},
        BadText{"stop_size_out_of_range", {"--set", "stop_step=200"}, {"stop_step must be between 3 and 30 ft."}},
        BadText{"metric_stop_size_out_of_range", {"--units", "metric", "--set", "stop_step=30"},
                {"stop_step must be between 1 and 10 m."}},
        BadText{"elevation_out_of_range", {"--set", "dive_elevation=-100"}, {"between 0 and 21000 ft"}},
        BadText{"depth_unit_two", {"--set", "depth_unit=2"}, {"--set depth_unit: expected 0 or 1"}},
        BadText{"units_unknown", {"--units", "si"}, {"--units"}},
        BadText{"interval_letters", {"--level", "150, 20, 21", "--si", "1:x:0"}, {"--si", "\"1:x:0\""}}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

nlohmann::json plan(std::vector<std::string> args, std::string* err = nullptr) {
  args.insert(args.begin(), "--defaults");
  args.push_back("--json");
  const CliOutput run = run_cli_with(args);
  EXPECT_EQ(run.status, kExitSchedule) << run.err;
  if (err != nullptr) *err = run.err;
  return run.json();
}

const nlohmann::json* first_row_on(const nlohmann::json& json, const std::string& mix) {
  for (const auto& row : json["rows"]) {
    if (row["mix_text"] == mix) return &row;
  }
  return nullptr;
}

// "60,25,21/35" was read as 60.2 for 60 minutes on 60/35.
TEST(CliLines, CommasWithAnySpacingAreTheCanonicalForm) {
  const nlohmann::json json = plan({"--level", "60,25,21/35", "--deco", "  50  ", "--ascent", "500 - 0 ,30"});
  EXPECT_EQ(row_texts(json)[1], "Lvl 60 23 25 21/35 0.59 18");
  EXPECT_EQ(json, plan({"--level", "60, 25, 21/35", "--deco", "50", "--ascent", "500-0, 30"}));
  const nlohmann::json metric = plan({"--units", "metric", "--level", "45 ,20,  21/35", "--deco", "50/10 21 m"});
  EXPECT_EQ(metric, plan({"--units", "metric", "--level", "45, 20, 21/35", "--deco", "50/10 21m"}));
}

// --set depth_unit=1 used to convert nothing: oxygen went in at 20 m and the
// stops stayed 10 m apart.
TEST(CliUnits, AUnitChangeConvertsTheSettingsAsTheUnitsPageDoes) {
  for (const std::vector<std::string>& units :
       {std::vector<std::string>{"--set", "depth_unit=1"}, std::vector<std::string>{"--units", "metric"}}) {
    const nlohmann::json json = plan(joined(units, {"--level", "60, 25, 18/45", "--deco", "50", "--deco", "100"}));
    const nlohmann::json* oxygen = first_row_on(json, "100");
    ASSERT_NE(oxygen, nullptr);
    EXPECT_EQ((*oxygen)["depth_text"], "6");
    EXPECT_EQ((*oxygen)["ppo2_text"], "1.60");
    std::vector<int> stops;
    for (const auto& row : json["rows"]) {
      if (row["label"] == "Stp") stops.push_back(std::stoi(row["depth_text"].get<std::string>()));
    }
    ASSERT_GE(stops.size(), 2u);
    for (std::size_t i = 1; i < stops.size(); ++i) EXPECT_EQ(stops[i - 1] - stops[i], 3);
  }
}

TEST(CliUnits, TheReportNamesTheVolumeOfTheSetting) {
  for (const std::vector<std::string>& units : {std::vector<std::string>{"--set", "volume_unit=1"},
                                                std::vector<std::string>{"--units", "metric"}}) {
    const nlohmann::json json = plan(joined(units, {"--level", "30, 25, 21"}));
    EXPECT_NE(json["report"].get<std::string>().find("21 = "), std::string::npos);
    EXPECT_NE(json["report"].get<std::string>().find(" ltr.\n"), std::string::npos) << json["report"];
  }
  const nlohmann::json small_rate =
      plan({"--set", "volume_unit=1", "--set", "bottom_rmv=4", "--set", "deco_rmv=4", "--level", "100, 25, 21"});
  EXPECT_NE(small_rate["report"].get<std::string>().find(" ltr.\n"), std::string::npos)
      << "4 l/min is litres, not cubic feet";
}

// As on the Units page: what was entered before the change is converted (and
// said so), what comes after it is in the new unit.
TEST(CliUnits, LinesAndValuesGivenBeforeAChangeOfUnitsAreConverted) {
  std::string notes;
  const nlohmann::json before = plan({"--level", "200, 25, 18/45", "--deco", "50 70ft", "--set", "stop_step=10",
                                      "--units", "metric"},
                                     &notes);
  EXPECT_EQ(row_texts(before)[1].substr(0, 7), "Lvl 61 ");
  EXPECT_EQ(plan({"--units", "metric", "--level", "61, 25, 18/45", "--deco", "50 21m", "--set", "stop_step=3"}),
            before);
  EXPECT_NE(notes.find("--level \"200, 25, 18/45\" was converted to metres: \"61, 25, 18/45\""), std::string::npos)
      << notes;
  EXPECT_NE(notes.find("--deco \"50 70ft\" was converted to metres: \"50 21m\""), std::string::npos);
  EXPECT_NE(notes.find("--set stop_step=10 was converted to metres: 3"), std::string::npos);

  std::string none;
  const nlohmann::json after = plan({"--units", "metric", "--level", "60, 25, 18/45"}, &none);
  EXPECT_EQ(row_texts(after)[1].substr(0, 7), "Lvl 60 ");
  EXPECT_TRUE(none.empty()) << none;
}

}  // namespace
}  // namespace brennic::testing
