#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QString>
#include <QTest>

#include "app/message_box.h"
#include "results/result_columns.h"
#include "support/temp_home.h"
#include "ui/contingency_panel.h"
#include "ui/line_list_panel.h"
#include "ui/modal_host.h"
#include "ui/settings_dialog.h"

namespace brennic::testing {

// One QApplication for the whole test program, numbers in the C locale as
// in the program itself.
inline QApplication& test_application() {
  static int argc = 1;
  static char name[] = "brennic_ui_test";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  return *application;
}

// Answers the program's message boxes and modal dialogs without a screen:
// every box is recorded; each dialog goes to the next scripted answer
// (none left: the dialog is cancelled).
class RecordingModals : public ModalHost {
 public:
  using Answer = std::function<int(QDialog&)>;

  void show_message(QWidget*, const MessageBoxText& box) override { messages.push_back(box); }

  int run_dialog(QDialog& dialog) override {
    dialog_titles.push_back(dialog.windowTitle().toStdString());
    if (answers.empty()) return QDialog::Rejected;
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer(dialog);
  }

  // The unsaved-changes question: recorded, answered from `unsaved_answers`
  // (none left: Cancel).
  UnsavedAnswer ask_unsaved(QWidget*, const std::string& text) override {
    questions.push_back(text);
    if (unsaved_answers.empty()) return UnsavedAnswer::cancel;
    const UnsavedAnswer answer = unsaved_answers.front();
    unsaved_answers.pop_front();
    return answer;
  }

  // A file dialog: recorded, answered from `files` (none left: cancelled).
  std::string choose_file(QWidget*, const FileQuestion& question) override {
    file_questions.push_back(question);
    if (files.empty()) return {};
    std::string file = files.front();
    files.pop_front();
    return file;
  }

  void then(Answer answer) { answers.push_back(std::move(answer)); }

  std::vector<std::string> captions() const {
    std::vector<std::string> result;
    for (const MessageBoxText& box : messages) result.push_back(box.caption);
    return result;
  }

  std::vector<MessageBoxText> messages;
  std::vector<std::string> dialog_titles;
  std::deque<Answer> answers;
  std::vector<std::string> questions;
  std::deque<UnsavedAnswer> unsaved_answers;
  std::vector<FileQuestion> file_questions;
  std::deque<std::string> files;
};

// Runs the queued calls the frame posted to itself.
inline void settle() {
  for (int i = 0; i < 10; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// A fresh BRENNIC_HOME, the application and a recording modal host.
class UiTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    test_application();
  }
  RecordingModals modals;
};

// An answer for the settings dialog: the depth unit ("feet", "meters") on
// the Units tab, then OK.
inline RecordingModals::Answer choose_depth_unit(const char* unit) {
  return [unit](QDialog& dialog) {
    auto& settings = dynamic_cast<SettingsDialog&>(dialog);
    settings.tabs()->setCurrentIndex(6);
    auto* depth = settings.findChild<QComboBox*>(QStringLiteral("depth_unit"));
    depth->setCurrentIndex(depth->findText(QString::fromLatin1(unit)));
    settings.accept();
    return QDialog::Accepted;
  };
}

// Triggers the window's action of that object name, then runs what it posted.
inline void trigger_action(const QWidget& window, const char* name) {
  auto* action = window.findChild<QAction*>(QString::fromLatin1(name));
  ASSERT_NE(action, nullptr) << name;
  action->trigger();
  settle();
}

// Sets a combo box's text as the diver would type it.
inline void type_into(QComboBox* box, const char* text) {
  ASSERT_NE(box, nullptr);
  box->setEditText(QString::fromUtf8(text));
}

// Types into a box key by key, as the diver does: its window shown and
// active, the box focused, so that completion, validator and length limit
// all take part.
inline void key_in(QComboBox* box, const char* text) {
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->lineEdit(), nullptr);
  box->window()->show();
  QApplication::setActiveWindow(box->window());
  box->lineEdit()->setFocus();
  ASSERT_TRUE(box->lineEdit()->hasFocus());
  box->lineEdit()->selectAll();
  QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
  QTest::keyClicks(box->lineEdit(), QString::fromUtf8(text));
}

inline std::vector<std::string> texts_of(const QListWidget* list) {
  std::vector<std::string> texts;
  for (int row = 0; row < list->count(); ++row) texts.push_back(list->item(row)->text().toStdString());
  return texts;
}

inline QPushButton* panel_button(const LineListPanel* panel, const char* name) {
  return panel->findChild<QPushButton*>(QString::fromLatin1(name));
}

inline void select_row(const LineListPanel* panel, int row) {
  panel->list()->setCurrentRow(row);
  panel->list()->item(row)->setSelected(true);
}

// Metres, 3 m stops and last stop, oxygen at 6 m.
inline PlannerSettings metric_settings() {
  PlannerSettings metric;
  metric.depth_unit = 1;
  metric.metric = 1;
  metric.stop_step = 3;
  metric.last_stop_oc = 3;
  metric.max_depth_o2 = 6;
  return metric;
}

// The texts of a schedule's rows, as the Dive Plan's table shows them.
inline std::vector<std::vector<std::string>> cells_of(const Schedule& schedule) {
  std::vector<std::vector<std::string>> table;
  for (const ScheduleRow& row : schedule.rows) {
    const ResultCells cells = result_cells(row);
    table.emplace_back(cells.begin(), cells.end());
  }
  return table;
}

// Runs the event loop until the contingency set of the plan as it stands
// is shown (it is calculated on a thread of its own).
inline bool wait_for_contingencies(const ContingencyPanel& panel, int timeout_ms = 20000) {
  QDeadlineTimer deadline(timeout_ms);
  settle();
  while (panel.busy() && !deadline.hasExpired()) QTest::qWait(2);
  settle();
  return !panel.busy() && panel.shown_set().has_value();
}

// Where the screenshots of the screens go: <build>/screens.
inline QString screen_path(const char* name) {
  QDir().mkpath(QStringLiteral(BRENNIC_SCREENS_DIR));
  return QDir(QStringLiteral(BRENNIC_SCREENS_DIR)).filePath(QString::fromLatin1(name) + ".png");
}

}  // namespace brennic::testing
