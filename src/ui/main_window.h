#pragma once

#include <QMainWindow>
#include <QPointer>

#include <string>

#include "app/calc_state.h"
#include "app/frame_notices.h"
#include "engine/calculator.h"
#include "engine/tissue_snapshot.h"
#include "plan/dive_plan.h"
#include "plan/plan_builder.h"
#include "settings_block/planner_settings.h"

class QAction;
class QProgressBar;

namespace brennic {

class ModalHost;
class PlanPageWidget;

// The one top-level window: the command bar, the current plan page, and the
// objects every command works on.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Start-up: tissue file, settings (the notice when missing), the
  // open-circuit page with its stored lines, the model label.
  explicit MainWindow(ModalHost& modals, QWidget* parent = nullptr);
  ~MainWindow() override;

  PlanPageWidget* page() const { return page_; }
  // The last calculation: its schedule, or its failure.
  const CalcOutcome& outcome() const { return outcome_; }
  const DivePlan& plan() const { return plan_; }
  const PlannerSettings& settings() const { return settings_; }
  const RateLines& rate_lines() const { return rate_lines_; }
  const CalcState& calc_state() const { return state_; }
  const TissueSnapshot& tissue_in() const { return tissue_in_; }

  // The commands of the command bar.
  void save();
  void show_log();
  void configure();
  void calc();
  void about();

  // Handled later, in posting order; a page that is gone by then is skipped.
  void post(FrameMessage message, PlanPageWidget* page = nullptr);

 signals:
  void progress_bar_shown();
  void progress_changed(int percent);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_command_bar();
  void show_page(PlanVariant variant);
  void switch_page();
  void handle(FrameMessage message, PlanPageWidget* page);
  void load_stored_lines(PlanPageWidget& page);
  void show_notice(const MessageBoxText& box);
  void store_lines(const PlanPage& page);
  // The model label, and a word when the previous dive is unknown.
  std::string page_status() const;
  void show_progress_bar();
  void set_progress(int range, int step);
  void remove_progress_bar();
  void use_start_setpoint(double setpoint);
  void convert_plan_lines(std::int32_t new_depth_unit);

  ModalHost& modals_;
  Calculator calculator_;
  DivePlan plan_;
  CalcOutcome outcome_;
  TissueSnapshot tissue_in_;
  PlannerSettings settings_;
  ModelChoice model_;
  RateLines rate_lines_;
  CalcState state_;
  PlanPageWidget* page_ = nullptr;
  QProgressBar* progress_ = nullptr;
  bool accelerated_notice_shown_ = false;
  bool previous_dive_unknown_ = false;  // the tissue file was there but refused
  int pending_notice_ = 0;
};

}  // namespace brennic
