#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>

#include "app/calc_flow.h"
#include "app/frame_notices.h"
#include "app/save_flow.h"
#include "app/status_text.h"
#include "app/store_messages.h"
#include "settings/model_choice_store.h"
#include "settings/plan_lines_store.h"
#include "settings/settings_store.h"
#include "settings/storage_location.h"
#include "settings/stored_lines_conversion.h"
#include "settings/tissue_file.h"
#include "ui/dive_log_screen.h"
#include "ui/dive_plan_screen.h"
#include "ui/layout_scale.h"
#include "ui/modal_host.h"
#include "ui/plan_page_widget.h"
#include "ui/progress_percent.h"
#include "ui/qt_text.h"
#include "ui/settings_dialog.h"

namespace brennic {

MainWindow::MainWindow(ModalHost& modals, QWidget* parent) : QMainWindow(parent), modals_(modals) {
  setWindowTitle(QStringLiteral("Brennic"));
  setObjectName(QStringLiteral("Brennic"));
  tissue_in_.flags = 0;
  const SnapshotFileRead tissue = read_tissue_file(tissue_in_);
  if (tissue.state == SnapshotFileState::refused) {
    previous_dive_unknown_ = true;
    const MessageBoxText notice = tissue_refused_notice(tissue_file_path().toStdString(), tissue.problem);
    QMetaObject::invokeMethod(this, [this, notice] { show_notice(notice); }, Qt::QueuedConnection);
  }
  if (!load_settings(settings_, rate_lines_)) post(FrameMessage::settings_missing);
  model_ = load_model_choice();
  build_command_bar();
  show_page(PlanVariant::open_circuit);
  const double scale = layout_scale(*this);
  resize(scaled(240, scale), scaled(320 - 26, scale));
}

MainWindow::~MainWindow() { release_plan(&plan_); }

void MainWindow::build_command_bar() {
  QMenuBar* bar = menuBar();
  const auto command = [this, bar](const char* text, void (MainWindow::*run)()) {
    QAction* action = bar->addAction(QString::fromLatin1(text));
    action->setObjectName(QString::fromLatin1(text));
    connect(action, &QAction::triggered, this, run);
  };
  command("Save", &MainWindow::save);
  command("Log", &MainWindow::show_log);
  command("Config", &MainWindow::configure);
  command("Calc", &MainWindow::calc);
  QMenu* help = bar->addMenu(QStringLiteral("Help"));
  QAction* about = help->addAction(QStringLiteral("About"));
  about->setObjectName(QStringLiteral("About"));
  about->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  about->setShortcutContext(Qt::ApplicationShortcut);
  connect(about, &QAction::triggered, this, &MainWindow::about);
  QAction* quit = bar->addAction(QStringLiteral("Quit"));
  quit->setObjectName(QStringLiteral("Quit"));
  connect(quit, &QAction::triggered, this, &QWidget::close);

  auto* close_key = new QAction(this);
  close_key->setObjectName(QStringLiteral("CloseKey"));
  close_key->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  close_key->setShortcutContext(Qt::ApplicationShortcut);
  connect(close_key, &QAction::triggered, this, &QWidget::close);
  addAction(close_key);
}

// A new page is current at once; its lines, surface interval and label
// follow through the queue.
void MainWindow::show_page(PlanVariant variant) {
  page_ = new PlanPageWidget(variant, settings_, modals_, this);
  connect(page_, &PlanPageWidget::switch_requested, this, &MainWindow::switch_page,
          Qt::QueuedConnection);
  connect(page_, &PlanPageWidget::start_setpoint_chosen, this, &MainWindow::use_start_setpoint);
  setCentralWidget(page_);  // the previous page, if any, is deleted here
  post(FrameMessage::load_page_lines, page_);
  post(FrameMessage::reset_interval, page_);
  post(FrameMessage::refresh_status);
}

void MainWindow::switch_page() {
  const PlanPage old_page = page_->page();
  store_lines(old_page);
  show_page(old_page.variant == PlanVariant::open_circuit ? PlanVariant::closed_circuit
                                                          : PlanVariant::open_circuit);
}

void MainWindow::post(FrameMessage message, PlanPageWidget* page) {
  QPointer<PlanPageWidget> target(page);
  QMetaObject::invokeMethod(
      this, [this, message, target] { handle(message, target.data()); }, Qt::QueuedConnection);
}

void MainWindow::handle(FrameMessage message, PlanPageWidget* page) {
  switch (message) {
    case FrameMessage::settings_missing: show_notice(settings_missing_notice()); break;
    case FrameMessage::refresh_status: page_->set_status(qt_text(page_status())); break;
    case FrameMessage::load_page_lines:
      if (page != nullptr) load_stored_lines(*page);
      break;
    case FrameMessage::reset_interval:
      if (page != nullptr) page->reset_interval();
      break;
    case FrameMessage::accelerated_stops:
      if (!accelerated_notice_shown_) {
        accelerated_notice_shown_ = true;
        show_notice(accelerated_stops_notice());
      }
      break;
    case FrameMessage::model_choice: show_notice(model_choice_notice()); break;
  }
}

void MainWindow::load_stored_lines(PlanPageWidget& page) {
  std::vector<std::string> levels;
  std::vector<std::string> decos;
  load_plan_lines(page.variant(), levels, decos);
  page.append_lines(levels, decos);
}

void MainWindow::show_notice(const MessageBoxText& box) { modals_.show_message(this, box); }

void MainWindow::store_lines(const PlanPage& page) {
  const std::string problem = save_plan_lines(page.variant, page.level_lines, page.deco_lines);
  if (!problem.empty()) show_notice(not_stored_notice("The plan lines", problem));
}

std::string MainWindow::page_status() const {
  const std::string model = status_text(settings_, model_);
  return previous_dive_unknown_ ? model + " - " + kPreviousDiveUnknown : model;
}

void MainWindow::save() {
  const SaveResult result = run_save({.state = state_,
                                      .settings = settings_,
                                      .rate_lines = rate_lines_,
                                      .tissue_in = tissue_in_,
                                      .tissue_out = outcome_.schedule.carried_out,
                                      .model = &model_});
  if (previous_dive_unknown_ && snapshot_valid(tissue_in_)) {
    previous_dive_unknown_ = false;
    post(FrameMessage::refresh_status);
  }
  modals_.show_message(this, result.message);
  if (result.open_dive_log) {
    QMetaObject::invokeMethod(this, &MainWindow::show_log, Qt::QueuedConnection);
  }
}

void MainWindow::show_log() {
  DiveLogScreen screen(this);
  modals_.run_dialog(screen);
}

void MainWindow::configure() {
  const std::int32_t depth_unit = settings_.depth_unit;
  SettingsDialog dialog(settings_, rate_lines_, model_, accelerated_notice_shown_, pending_notice_, modals_,
                        this);
  modals_.run_dialog(dialog);
  if (settings_.depth_unit != depth_unit) convert_plan_lines(settings_.depth_unit);
  post(FrameMessage::refresh_status);
  if (pending_notice_ != 0) post(static_cast<FrameMessage>(pending_notice_));
  pending_notice_ = 0;
}

// The depths of both pages follow the unit: the page shown and the other
// page's stored lines. (A unit changed there and back within one visit
// leaves them as they were.)
void MainWindow::convert_plan_lines(std::int32_t new_depth_unit) {
  const DepthDirection direction = new_depth_unit > 0 ? DepthDirection::to_metres : DepthDirection::to_feet;
  const std::string problem = convert_stored_plan_lines(direction);
  if (!problem.empty()) show_notice(stored_lines_not_converted_notice(problem));
  page_->convert_lines(direction);
}

void MainWindow::calc() {
  if (const std::string problem = page_->input_problem(); !problem.empty()) {
    modals_.show_message(this, {problem, "ERROR", MessageIcon::stop});
    return;
  }
  page_->commit_start_setpoint();
  const PlanPage page = page_->page();
  CalcHooks hooks;
  hooks.progress = [this](int range, int step) { set_progress(range, step); };
  hooks.before_calculate = [this] { show_progress_bar(); };
  hooks.after_calculate = [this] { remove_progress_bar(); };
  const auto failure = run_calc({.state = state_,
                                 .calculator = calculator_,
                                 .plan = plan_,
                                 .settings = settings_,
                                 .model = model_,
                                 .rate_lines = rate_lines_,
                                 .page = page,
                                 .tissue_in = tissue_in_,
                                 .outcome = outcome_},
                                hooks);
  if (failure) {
    modals_.show_message(this, *failure);
    return;
  }
  DivePlanScreen screen(outcome_.schedule, settings_, modals_, this);
  modals_.run_dialog(screen);
}

void MainWindow::about() { modals_.show_message(this, about_box()); }

void MainWindow::show_progress_bar() {
  const double scale = layout_scale(*this);
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("progress"));
  progress_->setRange(0, 100);
  progress_->setTextVisible(false);
  const QPoint client = centralWidget()->geometry().topLeft();
  progress_->setGeometry(client.x() + scaled(10, scale), client.y() + scaled(200, scale),
                         scaled(220, scale), scaled(20, scale));
  progress_->show();
  progress_->raise();
  progress_->repaint();
  emit progress_bar_shown();
}

// No events are processed while the engine runs: the bar repaints itself.
void MainWindow::set_progress(int range, int step) {
  const int percent = progress_percent(range, step);
  if (progress_ != nullptr) {
    progress_->setValue(percent);
    progress_->repaint();
  }
  emit progress_changed(percent);
}

void MainWindow::remove_progress_bar() {
  delete progress_;
  progress_ = nullptr;
}

void MainWindow::use_start_setpoint(double setpoint) {
  if (setpoint == settings_.descent_setpoint) return;
  settings_.descent_setpoint = setpoint;
  const std::string problem = save_settings(settings_, rate_lines_);
  if (!problem.empty()) show_notice(not_stored_notice("The settings", problem));
}

// The exit sequence: the current page's lines are kept for the next run.
void MainWindow::closeEvent(QCloseEvent* event) {
  store_lines(page_->page());
  event->accept();
}

}  // namespace brennic
