#include <gtest/gtest.h>

#include <QFileInfo>

#include "app/save_flow.h"
#include "settings/dive_log.h"
#include "settings/settings_store.h"
#include "support/file_size_limit.h"
#include "support/temp_home.h"

namespace brennic {
namespace {

const MessageBoxText kNothingToSave = {
    "Nothing to save:\nGenerate a plan before\nsaving the tissue and\nlog details.", "Save dive log",
    MessageIcon::stop};
const MessageBoxText kAlreadySaved = {
    "Nothing to save:\nGenerate a plan before\nsaving the tissue and\nlog details.", "Save divelog",
    MessageIcon::stop};
const MessageBoxText kSaved = {"Tissue loads saved\nLog saved", "Save divelog",
                               MessageIcon::information};

QByteArray snapshot_bytes(const TissueSnapshot& snapshot) {
  return QByteArray(reinterpret_cast<const char*>(&snapshot), kTissueSnapshotSize);
}

TissueSnapshot filled_snapshot(double tension) {
  TissueSnapshot snapshot;
  snapshot.p_n2.fill(tension);
  snapshot.cns = 7.5;
  snapshot.flags = kSnapshotValid | kSnapshotFeet;
  return snapshot;
}

// The frame's objects after a Calc of a two-level dive at 1000 ft elevation.
class SaveFlow : public testing::TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    settings.dive_elevation = 1000;
    settings.last_dive_elevation = 200;
    tissue_in = filled_snapshot(24.85);
    tissue_out = filled_snapshot(40.5);
    plan.surface_interval = 95;
    page.level_lines = {"150, 20, 18/35", "60, 10, 18/35"};
    page.deco_lines = {"50/10 21m", "100 6m"};
    calculate(true);
  }

  void calculate(bool succeeded) {
    state.begin_calculation();
    state.end_calculation(succeeded);
  }

  SaveResult save() {
    return run_save({.state = state,
                     .settings = settings,
                     .rate_lines = rate_lines,
                     .tissue_in = tissue_in,
                     .tissue_out = tissue_out,
                     .plan = plan,
                     .page = page});
  }

  static std::string entry(const char* si) {
    return std::string("SI: ") + si +
           "  Profile: (150, 20, 18/35) (60, 10, 18/35)  Deco: 50/10 21m 100 6m\n";
  }

  static PlannerSettings stored_settings() {
    PlannerSettings stored;
    RateLines lines;
    load_settings(stored, lines);
    return stored;
  }

  CalcState state;
  PlannerSettings settings;
  RateLines rate_lines;
  TissueSnapshot tissue_in;
  TissueSnapshot tissue_out;
  DivePlan plan;
  PlanPage page;
};

TEST_F(SaveFlow, SavesTissueSettingsAndLogThenOpensTheLog) {
  const SaveResult result = save();
  EXPECT_EQ(result.message, kSaved);
  EXPECT_TRUE(result.open_dive_log);
  EXPECT_TRUE(state.saved_since_calculation);
  EXPECT_EQ(file_bytes(path("vpm_tissue.data")), snapshot_bytes(tissue_out));
  EXPECT_EQ(snapshot_bytes(tissue_in), snapshot_bytes(tissue_out));
  EXPECT_EQ(settings.last_dive_elevation, 1000);
  EXPECT_EQ(stored_settings().last_dive_elevation, 1000);
  EXPECT_EQ(read_log(), entry("95"));
}

TEST_F(SaveFlow, RefusedWithoutACalculatedPlan) {
  for (const bool first_run : {true, false}) {
    if (first_run) {
      state = CalcState{};
    } else {
      calculate(false);  // the engine reported an error
    }
    const SaveResult result = save();
    EXPECT_EQ(result.message, kNothingToSave);
    EXPECT_FALSE(result.open_dive_log);
    EXPECT_EQ(settings.last_dive_elevation, 200);
    EXPECT_EQ(snapshot_bytes(tissue_in), snapshot_bytes(filled_snapshot(24.85)));
    EXPECT_FALSE(QFileInfo::exists(path("vpm_tissue.data")));
    EXPECT_FALSE(QFileInfo::exists(path("vpm_log.uni")));
  }
}

TEST_F(SaveFlow, SecondSaveAfterOneCalcIsRefusedAndOpensTheLog) {
  save();
  tissue_out = filled_snapshot(50.0);  // nothing may reach the file or tissue_in now
  settings.dive_elevation = 3000;
  const SaveResult result = save();
  EXPECT_EQ(result.message, kAlreadySaved);
  EXPECT_TRUE(result.open_dive_log);
  EXPECT_EQ(settings.last_dive_elevation, 3000);
  EXPECT_EQ(stored_settings().last_dive_elevation, 1000);
  EXPECT_EQ(snapshot_bytes(tissue_in), snapshot_bytes(filled_snapshot(40.5)));
  EXPECT_EQ(file_bytes(path("vpm_tissue.data")), snapshot_bytes(filled_snapshot(40.5)));
  EXPECT_EQ(read_log(), entry("95")) << "one calculation gives one log line";
}

TEST_F(SaveFlow, EachNewCalcAllowsOneMoreSave) {
  save();
  calculate(true);
  plan.surface_interval = 20160;
  EXPECT_EQ(save().message, kSaved);
  EXPECT_EQ(read_log(), entry("95") + entry("20160"));
}

TEST_F(SaveFlow, UnwritableDataFolderKeepsTheStateAndWarns) {
  write_bytes(path("plain_file"), "x");
  use_home(path("plain_file/data"));
  const SaveResult result = save();
  EXPECT_EQ(result.message.caption, "Save divelog");
  EXPECT_EQ(result.message.icon, MessageIcon::warning);
  EXPECT_NE(result.message.text, kSaved.text);
  EXPECT_FALSE(result.message.text.empty());
  EXPECT_TRUE(result.open_dive_log);
  EXPECT_TRUE(state.saved_since_calculation);
  EXPECT_EQ(snapshot_bytes(tissue_in), snapshot_bytes(filled_snapshot(24.85)));
  EXPECT_EQ(settings.last_dive_elevation, 200) << "it belongs to the tissue state still in force";
}

TEST_F(SaveFlow, InterruptedTissueWriteKeepsThePreviousFileAndSettings) {
  ASSERT_EQ(save().message, kSaved);
  const QByteArray previous_file = file_bytes(path("vpm_tissue.data"));
  const TissueSnapshot previous_in = tissue_in;

  calculate(true);
  tissue_out = filled_snapshot(60.0);
  settings.dive_elevation = 5000;
  SaveResult result;
  {
    const testing::FileSizeLimit limit(600);
    ASSERT_TRUE(limit.active());
    result = save();
  }
  EXPECT_EQ(result.message.icon, MessageIcon::warning);
  EXPECT_EQ(result.message.caption, "Save divelog");
  EXPECT_EQ(file_bytes(path("vpm_tissue.data")), previous_file);
  EXPECT_EQ(snapshot_bytes(tissue_in), snapshot_bytes(previous_in));
  EXPECT_EQ(settings.last_dive_elevation, 1000);
  EXPECT_EQ(stored_settings().last_dive_elevation, 1000);
  EXPECT_EQ(read_log(), entry("95") + entry("95")) << "the log line is appended all the same";
}

}  // namespace
}  // namespace brennic
