#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "cli/cli_runner.h"
#include "support/read_only_folder.h"
#include "support/temp_home.h"

namespace brennic::testing {
namespace {

class CliPlanFile : public TempHome {
 protected:
  std::string file(const char* name) const { return path(name).toStdString(); }

  CliOutput run(const std::vector<std::string>& args) const {
    const CliOutput output = run_cli_with(args);
    EXPECT_EQ(output.status, kExitSchedule) << output.err;
    return output;
  }

  std::vector<QByteArray> stored_files() const {
    return {file_bytes(path("vpm_tissue.data")), file_bytes(path("Brennic.ini")), file_bytes(path("vpm_log.uni"))};
  }
};

const std::vector<std::string> kTrimixFeet{"--level", "150, 20, 18/35", "--deco", "50", "--deco", "100"};

// Plans as the options give them, each written with --write-plan and
// calculated again from the file alone.
const std::vector<std::vector<std::string>> kPlans{
    kTrimixFeet,
    joined({"--units", "metric", "--set", "conservatism=3", "--set", "min_stop_index=1", "--ascent", "150-0, 9",
            "--descent", "0-150, 18", "--level", "100, 25, 10/70", "--deco", "21/35", "--deco", "50",
            "--deco", "100 6m"},
           {}),
    {"--ccr", "--set", "model=2", "--set", "setpoint_unit=1", "--level", "200, 30, 10/50, 1.30", "--level",
     "200, -, 10/50, OC", "--deco", "50", "--deco", "100", "--si", "0:3:-"},
    {"--set", "dive_elevation=5000", "--set", "average_elevation=2000", "--set", "hours_at_elevation=12.5",
     "--set", "narcotic_o2=1", "--set", "bottom_rmv=0.55", "--level", "100, 30, 32"},
};

TEST_F(CliPlanFile, AWrittenPlanCalculatesTheIdenticalJson) {
  for (std::size_t i = 0; i < kPlans.size(); ++i) {
    const std::string plan_file = file("plan.json");
    const CliOutput direct =
        run(joined(joined({"--defaults", "--json"}, kPlans[i]), {"--write-plan", plan_file}));
    const CliOutput from_file = run({"--defaults", "--json", "--plan", plan_file});
    EXPECT_EQ(from_file.out, direct.out) << i;
    EXPECT_EQ(from_file.err, "") << i;

    // Written again from the file, byte for byte the same file.
    run({"--defaults", "--plan", plan_file, "--write-plan", file("again.json")});
    EXPECT_EQ(file_bytes(path("again.json")), file_bytes(path("plan.json"))) << i;
  }
}

// A plan file carries every setting: the stored ones it was written from do
// not need to be there when it is read.
TEST_F(CliPlanFile, APlanWrittenFromTheStoreNeedsNoStoreToBeRead) {
  run(joined({"--save", "--set", "conservatism=4", "--set", "stop_step=20", "--set", "last_stop_oc=20"},
             kTrimixFeet));
  const CliOutput stored = run(joined({"--json", "--write-plan", file("plan.json")}, kTrimixFeet));
  EXPECT_EQ(run({"--defaults", "--json", "--plan", file("plan.json"), "--tissue-in", file("vpm_tissue.data")}).out,
            stored.out);
}

// The elevation of the last saved dive stays with the saved tissue loads:
// a plan file neither carries nor changes it.
TEST_F(CliPlanFile, TheLastSavedDivesElevationComesFromTheStore) {
  run(joined({"--save", "--set", "dive_elevation=6000"}, kTrimixFeet));
  const std::vector<std::string> next_dive = joined({"--si", "0:1:0", "--set", "dive_elevation=2000"}, kTrimixFeet);
  run(joined({"--defaults", "--write-plan", file("plan.json")}, next_dive));
  const CliOutput from_store = run(joined({"--json"}, next_dive));
  EXPECT_EQ(run({"--json", "--plan", file("plan.json")}).out, from_store.out);
  const CliOutput first_elevation_unknown =
      run({"--defaults", "--json", "--plan", file("plan.json"), "--tissue-in", file("vpm_tissue.data")});
  EXPECT_NE(first_elevation_unknown.out, from_store.out) << "the saved dive's elevation matters";
}

TEST_F(CliPlanFile, OptionsAfterThePlanChangeThisRunOnly) {
  run(joined({"--defaults", "--write-plan", file("plan.json")}, kTrimixFeet));
  const QByteArray written = file_bytes(path("plan.json"));
  struct Case {
    std::vector<std::string> after_plan;
    std::vector<std::string> same_as;
  };
  const Case cases[] = {
      {{"--set", "conservatism=4"}, joined({"--set", "conservatism=4"}, kTrimixFeet)},
      // The first --level or --deco replaces the file's list; the others follow it.
      {{"--level", "120, 25, 21/35", "--level", "100, -, 21/35"},
       {"--level", "120, 25, 21/35", "--level", "100, -, 21/35", "--deco", "50", "--deco", "100"}},
      {{"--deco", "32"}, {"--level", "150, 20, 18/35", "--deco", "32"}},
      {{"--si", "0:2:0"}, joined({"--si", "0:2:0"}, kTrimixFeet)},
      {{"--units", "metric"}, joined(kTrimixFeet, {"--units", "metric"})},
  };
  for (const Case& c : cases) {
    const CliOutput changed = run(joined({"--defaults", "--json", "--plan", file("plan.json")}, c.after_plan));
    EXPECT_EQ(changed.out, run(joined({"--defaults", "--json"}, c.same_as)).out) << c.after_plan[0];
  }
  EXPECT_EQ(file_bytes(path("plan.json")), written) << "the file is never changed";
}

TEST_F(CliPlanFile, ClosedCircuitFromAnOpenCircuitPlanNeedsItsLevelsAgain) {
  run(joined({"--defaults", "--write-plan", file("plan.json")}, kTrimixFeet));
  const CliOutput refused = run_cli_with({"--defaults", "--ccr", "--plan", file("plan.json")});
  EXPECT_EQ(refused.status, kExitUsage);
  EXPECT_EQ(refused.err, "brennic-cli: --ccr: " + file("plan.json") +
                             " is an open-circuit plan; give its levels again as closed-circuit --level lines\n"
                             "Run with --help for the options.\n");
  const std::vector<std::string> level{"--level", "150, 20, 18/35, 1.30"};
  EXPECT_EQ(run(joined({"--defaults", "--json", "--ccr", "--plan", file("plan.json")}, level)).out,
            run(joined({"--defaults", "--json", "--ccr", "--deco", "50", "--deco", "100"}, level)).out);
}

TEST_F(CliPlanFile, PlanInputBeforeThePlanIsAUsageError) {
  run(joined({"--defaults", "--write-plan", file("plan.json")}, kTrimixFeet));
  const CliOutput before = run_cli_with({"--defaults", "--set", "model=2", "--plan", file("plan.json")});
  EXPECT_EQ(before.status, kExitUsage);
  EXPECT_NE(before.err.find("--set is given before --plan, whose file would replace it: give it after --plan"),
            std::string::npos)
      << before.err;
}

TEST_F(CliPlanFile, ABadFileIsAUsageErrorNamingEveryProblemAndTouchesNothingStored) {
  run(joined({"--save"}, kTrimixFeet));
  const std::vector<QByteArray> before = stored_files();
  write_bytes(path("bad.json"), R"({
  "brennic_plan": 1,
  "variant": "open_circuit",
  "levels": ["6O, 25, 18/45"],
  "settings": {"conservatism": 9}
}
)");
  const CliOutput bad = run_cli_with({"--plan", file("bad.json"), "--save", "--json"});
  EXPECT_EQ(bad.status, kExitUsage);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, "brennic-cli: " + file("bad.json") +
                         ":4:14: \"levels\"[0]: \"6O, 25, 18/45\": the depth \"6O\" is not a number; expected "
                         "\"depth, time, mix\" such as \"150, 20, 18/35\" (time \"-\" for none)\n"
                         "brennic-cli: " + file("bad.json") +
                         ":5:32: \"settings\".\"conservatism\": 9: expected a whole number in 0..5\n"
                         "Run with --help for the options.\n");
  EXPECT_EQ(stored_files(), before);
}

TEST_F(CliPlanFile, WritePlanGoesOnlyToAFileAndSaysWhenItFails) {
  ASSERT_TRUE(QDir(path(QString())).mkdir("folder"));
  const CliOutput to_folder = run_cli_with(joined({"--defaults", "--write-plan", file("folder")}, kTrimixFeet));
  EXPECT_EQ(to_folder.status, kExitUsage);
  EXPECT_NE(to_folder.err.find("--write-plan: " + file("folder") + " is a folder, not a regular file"),
            std::string::npos)
      << to_folder.err;

  CliOutput not_written;
  {
    ReadOnlyFolder read_only(path(QString()).toStdString());
    ASSERT_TRUE(read_only.active());
    not_written = run_cli_with(joined({"--defaults", "--write-plan", file("plan.json")}, kTrimixFeet));
  }
  EXPECT_EQ(not_written.status, kExitNotStored);
  EXPECT_NE(not_written.out.find("Stp"), std::string::npos) << "the schedule is still shown";
  EXPECT_NE(not_written.err.find("the plan was not written to " + file("plan.json")), std::string::npos)
      << not_written.err;
  EXPECT_FALSE(QFileInfo::exists(path("plan.json")));
}

// The example of docs/plan-file.md is a plan as the program writes it, and
// the messages shown there for a hand-edited copy are the program's.
TEST_F(CliPlanFile, TheDocumentedExampleIsWhatTheProgramWritesAndSays) {
  const QByteArray doc = file_bytes(QString::fromLatin1(BRENNIC_DOCS "/plan-file.md"));
  const qsizetype start = doc.indexOf("```json\n") + 8;
  const qsizetype end = doc.indexOf("```", start);
  ASSERT_GT(start, 8);
  const QByteArray example = doc.mid(start, end - start);
  write_bytes(path("trimix.json"), example);
  const CliOutput calculated = run({"--defaults", "--plan", file("trimix.json"), "--write-plan", file("again.json")});
  EXPECT_NE(calculated.out.find("Stp"), std::string::npos);
  EXPECT_EQ(file_bytes(path("again.json")), example);

  QByteArray edited = example;
  edited.replace("\"100, 25, 10/70\"\n", "\"100, 25, 10/70\",\n    \"6O, 25, 18/45\"\n");
  edited.replace("\"conservatism\": 2,", "\"conservatism\": 7,");
  edited.replace("  \"settings\": {", "  \"cylinders\": [\"D12 232 bar\"],\n  \"settings\": {");
  write_bytes(path("trimix.json"), edited);
  const QString working_folder = QDir::currentPath();
  QDir::setCurrent(path(QString()));  // the file as the documentation names it
  const CliOutput refused = run_cli_with({"--defaults", "--plan", "trimix.json"});
  QDir::setCurrent(working_folder);
  EXPECT_EQ(refused.status, kExitUsage);
  std::string documented;
  for (const QByteArray& line : doc.split('\n')) {
    if (line.startsWith("    brennic-cli: trimix.json:")) documented += line.mid(4).toStdString() + "\n";
  }
  EXPECT_EQ(refused.err, documented + "Run with --help for the options.\n");
}

TEST_F(CliPlanFile, ARefusedPlanIsStillWritten) {
  const CliOutput refused =
      run_cli_with({"--defaults", "--level", "150, -, 21", "--write-plan", file("plan.json"), "--json"});
  EXPECT_EQ(refused.status, kExitPlanFailed);
  const CliOutput again = run_cli_with({"--defaults", "--plan", file("plan.json"), "--json"});
  EXPECT_EQ(again.status, kExitPlanFailed);
  EXPECT_EQ(again.out, refused.out);
}

}  // namespace
}  // namespace brennic::testing
