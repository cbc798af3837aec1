#include "ui/compare_window.h"

#include <cmath>

#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "plan/number_text.h"
#include "results/result_columns.h"
#include "results/row_texts.h"
#include "results/schedule_summary.h"
#include "settings/compare_store.h"
#include "settings_block/input_ranges.h"
#include "ui/compare_side_box.h"
#include "ui/main_window.h"
#include "ui/plan_page_widget.h"
#include "ui/profile_widget.h"
#include "ui/qt_text.h"
#include "ui/schedule_table.h"

namespace brennic {
namespace {

constexpr QSize kFirstSize(1200, 760);
const char* const kSummaryRows[] = {"Run time", "Deco time", "Ascent time", "First stop"};
constexpr int kDifferenceColumn = 2;

// "+12", "-3:30", "0": the second side less the first.
std::string minutes_difference(double first, double second, bool with_seconds) {
  const double difference = second - first;
  const std::string magnitude = format_minutes(std::fabs(difference), with_seconds);
  if (magnitude == format_minutes(0.0, with_seconds)) return magnitude;
  return (difference > 0.0 ? "+" : "-") + magnitude;
}

std::string stop_difference(const ScheduleSummary& first, const ScheduleSummary& second, bool metric) {
  if (!first.first_stop || !second.first_stop) return first.first_stop == second.first_stop ? "0" : "";
  const double difference = *second.first_stop - *first.first_stop;
  if (difference == 0.0) return "0";
  return (difference > 0.0 ? "+" : "-") + depth_text(std::fabs(difference)) + " " + depth_unit_text(metric);
}

QTableWidgetItem* cell(const std::string& text) {
  auto* item = new QTableWidgetItem(qt_text(text));
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

CompareWindow::CompareWindow(MainWindow& window)
    : QWidget(&window, Qt::Window), window_(window), sides_(load_compare_sides()) {
  setObjectName(QStringLiteral("compare"));
  setWindowTitle(QStringLiteral("Compare Models - Brennic"));
  resize(kFirstSize);

  auto* choices = new QHBoxLayout;
  const QString titles[] = {QStringLiteral("First model (solid line)"), QStringLiteral("Second model (dashed line)")};
  for (std::size_t side = 0; side < 2; ++side) {
    side_boxes_[side] = new CompareSideBox(titles[side], QStringLiteral("side_%1").arg(side + 1), this);
    side_boxes_[side]->set_side(sides_[side]);
    connect(side_boxes_[side], &CompareSideBox::side_changed, this, &CompareWindow::side_edited);
    choices->addWidget(side_boxes_[side]);
  }
  summary_ = new QTableWidget(static_cast<int>(std::size(kSummaryRows)), 3, this);
  summary_->setObjectName(QStringLiteral("summary"));
  summary_->setToolTip(QStringLiteral("Both schedules in brief: run time at the surface, the stops added up, the "
                                      "time from the end of the bottom to the surface and the first stop; the "
                                      "difference is the second model less the first"));
  summary_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  summary_->setFocusPolicy(Qt::NoFocus);
  for (int row = 0; row < summary_->rowCount(); ++row) {
    summary_->setVerticalHeaderItem(row, new QTableWidgetItem(QString::fromLatin1(kSummaryRows[row])));
  }
  summary_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  summary_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  summary_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  summary_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  choices->addWidget(summary_, 1);

  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("compare_message"));
  message_->setWordWrap(true);
  message_->hide();

  auto* tables = new QSplitter(Qt::Horizontal, this);
  tables->setChildrenCollapsible(false);
  for (std::size_t side = 0; side < 2; ++side) {
    auto* pane = new QWidget(tables);
    auto* pane_layout = new QVBoxLayout(pane);
    pane_layout->setContentsMargins(0, 0, 0, 0);
    captions_[side] = new QLabel(pane);
    captions_[side]->setObjectName(QStringLiteral("caption_%1").arg(side + 1));
    QFont bold = captions_[side]->font();
    bold.setBold(true);
    captions_[side]->setFont(bold);
    tables_[side] = new ScheduleTable(pane);
    tables_[side]->setObjectName(QStringLiteral("table_%1").arg(side + 1));
    pane_layout->addWidget(captions_[side]);
    pane_layout->addWidget(tables_[side]);
    tables->addWidget(pane);
  }
  profile_ = new ProfileWidget(this);
  profile_->setObjectName(QStringLiteral("compare_profile"));
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(tables);
  splitter->addWidget(profile_);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(message_);
  layout->addWidget(splitter, 1);
  connect(&window_, &MainWindow::calculated, this, [this] {
    if (isVisible()) refresh();
  });
}

void CompareWindow::set_sides(const CompareSides& sides) {
  for (std::size_t side = 0; side < 2; ++side) side_boxes_[side]->set_side(sides[side]);
  side_edited();
}

bool CompareWindow::both_calculated() const {
  return !window_.refusal() && !comparison_.refused && comparison_.outcomes[0].ok() &&
         comparison_.outcomes[1].ok();
}

// The side boxes as they stand are kept (when both can be used) and calculated.
void CompareWindow::side_edited() {
  for (std::size_t side = 0; side < 2; ++side) {
    if (const std::string problem = side_boxes_[side]->problem(); !problem.empty()) {
      show_message(side_boxes_[side]->title() + QStringLiteral(": ") + qt_text(problem));
      return;
    }
  }
  sides_ = {side_boxes_[0]->side(), side_boxes_[1]->side()};
  if (const std::string problem = save_compare_sides(sides_); !problem.empty()) {
    show_message(QStringLiteral("The two models were not kept for the next start: ") + qt_text(problem));
  }
  refresh();
}

void CompareWindow::refresh() {
  std::array<ModelSetup, 2> setups;
  for (std::size_t side = 0; side < 2; ++side) {
    setups[side] = {window_.settings(), window_.model()};
    apply_compare_side(sides_[side], setups[side].settings, setups[side].model);
    labels_[side] = model_label(setups[side].settings, setups[side].model);
  }
  message_->hide();
  if (const auto& refusal = window_.refusal()) {
    show_message(qt_text(refusal->caption + ": " + refusal->text));
  } else {
    compare_models(window_.page()->page(), window_.rate_lines(), window_.tissue_in(), setups, comparison_,
                   calculators_);
    if (comparison_.refused) show_message(qt_text(comparison_.refused->caption + ": " + comparison_.refused->text));
  }
  show_comparison();
  emit refreshed();
}

void CompareWindow::show_message(const QString& text) {
  message_->setText(text);
  message_->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
  message_->show();
}

// What was calculated last stays when the plan has no schedule, greyed.
void CompareWindow::show_comparison() {
  const bool whole_minute_stops = min_stop_is_whole_minute(window_.settings().min_stop_index);
  const bool plan_calculated = !window_.refusal() && !comparison_.refused;
  std::vector<ProfileSeries> series;
  for (std::size_t side = 0; side < 2; ++side) {
    const CalcOutcome& outcome = comparison_.outcomes[side];
    captions_[side]->setText(qt_text(labels_[side]));
    if (!plan_calculated) continue;
    if (!outcome.ok()) {
      tables_[side]->clear();
      captions_[side]->setText(qt_text(labels_[side] + ": " + outcome.failure->text));
      continue;
    }
    tables_[side]->show_schedule(outcome.schedule, whole_minute_stops);
    series.push_back({outcome.schedule, labels_[side], side == 0 ? ProfileLine::solid : ProfileLine::dashed,
                      side == 0});
  }
  for (ScheduleTable* table : tables_) table->setEnabled(plan_calculated);
  if (plan_calculated) profile_->set_series(std::move(series));
  profile_->set_stale(!plan_calculated);
  fill_summary();
}

void CompareWindow::fill_summary() {
  const bool whole_minute_stops = min_stop_is_whole_minute(window_.settings().min_stop_index);
  summary_->setEnabled(!window_.refusal() && !comparison_.refused);
  std::array<std::optional<ScheduleSummary>, 2> summaries;
  for (std::size_t side = 0; side < 2; ++side) {
    const auto column = static_cast<int>(side);
    summary_->setHorizontalHeaderItem(column, new QTableWidgetItem(qt_text(labels_[side])));
    const CalcOutcome& outcome = comparison_.outcomes[side];
    if (comparison_.refused || !outcome.ok()) {
      for (int row = 0; row < summary_->rowCount(); ++row) summary_->setItem(row, column, cell("-"));
      continue;
    }
    summaries[side] = summarise(outcome.schedule);
    const SummaryTexts texts = summary_texts(outcome.schedule, whole_minute_stops);
    const std::string* values[] = {&texts.run_time, &texts.deco_time, &texts.ascent_time, &texts.first_stop};
    for (int row = 0; row < summary_->rowCount(); ++row) summary_->setItem(row, column, cell(*values[row]));
  }
  summary_->setHorizontalHeaderItem(kDifferenceColumn, new QTableWidgetItem(QStringLiteral("Difference")));
  const bool both = summaries[0] && summaries[1];
  const ScheduleSummary first = summaries[0].value_or(ScheduleSummary{});
  const ScheduleSummary second = summaries[1].value_or(ScheduleSummary{});
  const std::string differences[] = {
      both ? minutes_difference(first.run_time, second.run_time, !whole_minute_stops) : "-",
      both ? minutes_difference(first.deco_time, second.deco_time, !whole_minute_stops) : "-",
      both ? minutes_difference(first.ascent_time, second.ascent_time, !whole_minute_stops) : "-",
      both ? stop_difference(first, second, comparison_.outcomes[0].schedule.metric) : "-"};
  for (int row = 0; row < summary_->rowCount(); ++row) summary_->setItem(row, kDifferenceColumn, cell(differences[row]));
  summary_->setFixedHeight(summary_->horizontalHeader()->height() + summary_->verticalHeader()->length() +
                           2 * summary_->frameWidth());
}

void CompareWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  refresh();
}

void CompareWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit closed();
}

}  // namespace brennic
