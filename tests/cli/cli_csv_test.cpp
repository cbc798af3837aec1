#include <gtest/gtest.h>

#include <cmath>

#include "cli/cli_runner.h"
#include "support/csv_records.h"

namespace brennic::testing {
namespace {

// A time in the table is the exact one to the second shown, or its whole
// minutes when no seconds are shown.
void expect_time_shown(double minutes, const std::string& text, const std::string& where) {
  if (text == "-") {
    EXPECT_EQ(minutes, 0.0) << where;
  } else if (text.find(':') == std::string::npos) {
    EXPECT_EQ(std::trunc(minutes), minutes_of(text)) << where;
  } else {
    EXPECT_NEAR(minutes, minutes_of(text), 0.5 / 60.0 + 1e-9) << where;
  }
}

// The CSV of a plan holds the rows of its JSON: the same labels and mixes,
// and numbers of which the JSON's texts are the table's roundings.
void expect_csv_holds_the_json_rows(const std::vector<std::string>& plan) {
  const CliOutput csv = run_cli_with(joined({"--defaults", "--csv"}, plan));
  const CliOutput json = run_cli_with(joined({"--defaults", "--json"}, plan));
  ASSERT_EQ(csv.status, kExitSchedule) << csv.err;
  const auto records = csv_records(csv.out);
  ASSERT_TRUE(records.has_value()) << csv.out;
  const nlohmann::json rows = json.json()["rows"];
  ASSERT_EQ(records->size(), rows.size() + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CsvRecord& record = (*records)[i + 1];
    const nlohmann::json& row = rows[i];
    const std::string where = plan[1] + " row " + std::to_string(i);
    ASSERT_EQ(record.size(), 8u) << where;
    EXPECT_EQ(record[0], row["label"]) << where;
    EXPECT_EQ(record[4], row["mix_text"]) << where;
    const double depth = csv_number(record[1]).value_or(-1.0);
    const std::string depth_text = row["depth_text"];
    if (depth_text == "-") {
      EXPECT_EQ(depth, 0.0) << where;
    } else {
      EXPECT_NEAR(depth, std::stod(depth_text), 0.05 + 1e-9) << where;
    }
    expect_time_shown(csv_number(record[2]).value_or(-1.0), row["time_text"], where);
    expect_time_shown(csv_number(record[3]).value_or(-1.0), row["run_text"], where);
    if (row["ppo2_text"] == "-") {
      EXPECT_EQ(record[5] + record[6], "") << where;
    } else {
      EXPECT_NEAR(csv_number(record[5]).value_or(-1.0), std::stod(row["ppo2_text"].get<std::string>()), 0.005)
          << where;
      EXPECT_EQ(csv_number(record[6]), std::stod(row["end_text"].get<std::string>())) << where;
    }
    EXPECT_EQ(record[7], record[1]) << where;
  }
}

TEST(CliCsv, TheRowsOfTheJsonReadBackFromTheCsv) {
  expect_csv_holds_the_json_rows({"--level", "150, 20, 18/35", "--deco", "50", "--deco", "100"});
  expect_csv_holds_the_json_rows(joined({"--level", "60, 25, 18/45", "--deco", "50", "--set", "min_stop_index=3"},
                                        metric_options()));
  expect_csv_holds_the_json_rows({"--ccr", "--level", "200, 30, 10/50, 1.30", "--level", "200, -, 10/50, OC",
                                  "--deco", "50", "--set", "min_stop_index=1"});
}

TEST(CliCsv, OnlyTheRowsGoToStandardOutput) {
  const CliOutput refused = run_cli_with({"--defaults", "--csv", "--level", "150, -, 21"});
  EXPECT_EQ(refused.status, kExitPlanFailed);
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find("ERROR: "), std::string::npos) << refused.err;
  for (const char* other : {"--json", "--report"}) {
    const CliOutput both = run_cli_with({"--defaults", "--csv", other, "--level", "150, 20, 21"});
    EXPECT_EQ(both.status, kExitUsage) << other;
    EXPECT_EQ(both.out, "") << other;
  }
  // A danger is said on standard error, never between the rows, and --strict still refuses.
  const CliOutput hypoxic = run_cli_with({"--defaults", "--csv", "--strict", "--level", "200, 20, 10/70"});
  EXPECT_EQ(hypoxic.status, kExitDanger);
  EXPECT_EQ(hypoxic.out.find("DANGER"), std::string::npos);
  EXPECT_NE(hypoxic.err.find("DANGER: ppO2 0.10"), std::string::npos) << hypoxic.err;
}

}  // namespace
}  // namespace brennic::testing
