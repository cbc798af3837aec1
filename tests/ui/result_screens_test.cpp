#include <cmath>

#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "engine/deco_engine.h"
#include "settings/dive_log.h"
#include "ui/dive_log_screen.h"
#include "ui/dive_plan_screen.h"
#include "ui/modal_host.h"
#include "ui_test_support.h"

namespace brennic {
namespace {

using testing::texts_of;

class DivePlanScreenTest : public testing::UiTest {
 protected:
  void add_row(const char* label, const char* depth, const char* mix) {
    engine.rows.push_back({label, depth, "1", "25", mix, "1.40", "100", ""});
    engine.row_count += 1;
  }
  QStringList headings(const DivePlanScreen& screen) const {
    QStringList texts;
    for (int c = 0; c < screen.table()->columnCount(); ++c) texts << screen.table()->headerItem()->text(c);
    return texts;
  }

  DecoEngine engine;
  DivePlan plan;
  PlannerSettings settings;
};

TEST_F(DivePlanScreenTest, HeadingsFollowTheUnitAndTheBreathingMode) {
  const DivePlanScreen feet(engine, plan, settings, modals);
  EXPECT_EQ(feet.windowTitle(), "Dive Plan");
  EXPECT_EQ(headings(feet), (QStringList{"", "ft.", "Stop", "Run", "Mix", "ppO2", "END", "ft."}));

  settings.metric = 1;
  settings.depth_unit = 1;
  plan.breathing_mode = kBreathingClosedCircuit;
  const DivePlanScreen metres(engine, plan, settings, modals);
  EXPECT_EQ(headings(metres), (QStringList{"", "mtr", "Stop", "Run", "Dil.", "Setpt", "END", "mtr"}));
  EXPECT_FALSE(metres.table()->header()->sectionsClickable());
}

TEST_F(DivePlanScreenTest, StopAndRunColumnsAreWiderWhenStopsCarrySeconds) {
  for (int index = 0; index < 4; ++index) {
    settings.min_stop_index = index;
    const DivePlanScreen screen(engine, plan, settings, modals);
    const QTreeWidget* table = screen.table();
    const double scale = screen.column_scale();
    const int depth = table->columnWidth(1);
    EXPECT_EQ(depth, static_cast<int>(std::lround(38 * scale)));
    const int extra = index == 0 ? 0 : 10;
    EXPECT_EQ(table->columnWidth(2), static_cast<int>(std::lround((38 + extra) * scale))) << index;
    EXPECT_EQ(table->columnWidth(3), static_cast<int>(std::lround((35 + extra) * scale))) << index;
    EXPECT_EQ(table->columnWidth(0), table->columnWidth(6));
  }
}

TEST_F(DivePlanScreenTest, EveryRowInOrderWithTheMixCleanedAndNothingCutOff) {
  const char* labels[] = {"Des", "Lvl", "Asc", "Stp", "Sfc"};
  for (int r = 0; r < 37; ++r) add_row(labels[r % 5], std::to_string(200 - r).c_str(), r % 2 ? "21/0" : "18/35");
  engine.rows[0].run_text = "1000:00:00 extra wide text";
  const DivePlanScreen screen(engine, plan, settings, modals);
  const QTreeWidget* table = screen.table();
  ASSERT_EQ(table->topLevelItemCount(), 37);
  for (int r = 0; r < 37; ++r) {
    const QTreeWidgetItem* item = table->topLevelItem(r);
    EXPECT_EQ(item->text(0), labels[r % 5]);
    EXPECT_EQ(item->text(1).toInt(), 200 - r);
    EXPECT_EQ(item->text(7), item->text(1));
    EXPECT_EQ(item->text(4), r % 2 ? "21" : "18/35");
  }
  const QFontMetrics metrics = table->fontMetrics();
  EXPECT_GT(table->columnWidth(3), metrics.horizontalAdvance(table->topLevelItem(0)->text(3)));
  EXPECT_GT(table->columnWidth(4), table->columnWidth(1)) << "the proportions stay";
}

// Ctrl+C anywhere on the screen takes the whole table, not the one cell the
// list itself would copy.
TEST_F(DivePlanScreenTest, CtrlCCopiesTheWholeTableAsTabSeparatedText) {
  add_row("Lvl", "150", "18/35");
  add_row("Stp", "20", "50/0");
  DivePlanScreen screen(engine, plan, settings, modals);
  screen.show();
  QApplication::setActiveWindow(&screen);
  QTreeWidget* table = screen.table();
  table->setFocus();
  table->setCurrentItem(table->topLevelItem(1));
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "\tft.\tStop\tRun\tMix\tppO2\tEND\tft.\n"
            "Lvl\t150\t1\t25\t18/35\t1.40\t100\t150\n"
            "Stp\t20\t1\t25\t50\t1.40\t100\t20\n");

  QGuiApplication::clipboard()->clear();
  QPushButton* report = screen.findChild<QPushButton*>(QStringLiteral("report"));
  report->setFocus();
  QTest::keyClick(report, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("\tft.\tStop")) << "from the buttons too";
}

TEST_F(DivePlanScreenTest, TheReportTextCanBeSelectedAndCopied) {
  const auto box = message_box(nullptr, {"CNS before dive: 0.0\nCNS after dive: 42.8", "Report",
                                         MessageIcon::information});
  box->show();
  QApplication::setActiveWindow(box.get());
  auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
  EXPECT_TRUE(label->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
  label->setFocus();
  QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "CNS before dive: 0.0\nCNS after dive: 42.8");
}

TEST_F(DivePlanScreenTest, AnEngineWithoutRowsGivesAnEmptyTable) {
  engine.row_count = 3;  // counts never reach beyond the rows held
  const DivePlanScreen screen(engine, plan, settings, modals);
  EXPECT_EQ(screen.table()->topLevelItemCount(), 0);
}

class DiveLogScreenTest : public testing::UiTest {};

TEST_F(DiveLogScreenTest, NoLogGivesAnEmptyList) {
  const DiveLogScreen missing;
  EXPECT_EQ(missing.windowTitle(), "Dive Log");
  EXPECT_EQ(missing.list()->count(), 0);
  write_bytes(path("vpm_log.uni"), {});
  EXPECT_EQ(DiveLogScreen().list()->count(), 0);
}

TEST_F(DiveLogScreenTest, EveryWholeLineInFileOrderNeverCut) {
  const std::vector<std::string> long_profile(12, "150, 20, 18/35");
  append_log_entry(20160, {"150, 20, 18/35"}, {"50", "100"});
  append_log_entry(95, long_profile, {});
  QByteArray unfinished;
  for (const char c : std::string("SI: 5  Profile:")) unfinished.append(c).append('\0');
  QFile log(path("vpm_log.uni"));
  ASSERT_TRUE(log.open(QIODevice::Append));
  log.write(unfinished);
  log.close();

  const DiveLogScreen screen;
  const std::vector<std::string> lines = texts_of(screen.list());
  ASSERT_EQ(lines.size(), 2u) << "the piece without a line feed is not shown";
  EXPECT_EQ(lines[0], "SI: 20160  Profile: (150, 20, 18/35)  Deco: 50 100");
  EXPECT_GT(lines[1].size(), 151u);
  EXPECT_EQ(lines[1].substr(0, 8), "SI: 95  ");
  EXPECT_EQ(lines[1].substr(lines[1].size() - 7), "  Deco:");
  EXPECT_EQ(screen.list()->selectionMode(), QAbstractItemView::NoSelection);
}

TEST_F(DiveLogScreenTest, ALogBeyondFourThousandCharactersIsShownWhole) {
  for (int dive = 0; dive < 60; ++dive) append_log_entry(dive, {"150, 20, 18/35", "60, 10, 18/35"}, {"50/10 21m"});
  const std::vector<std::string> lines = texts_of(DiveLogScreen().list());
  ASSERT_EQ(lines.size(), 60u);
  EXPECT_EQ(lines.back(), "SI: 59  Profile: (150, 20, 18/35) (60, 10, 18/35)  Deco: 50/10 21m");
}

}  // namespace
}  // namespace brennic
