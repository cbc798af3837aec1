#include "ui/dive_plan_screen.h"

#include <algorithm>

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "results/dive_report.h"
#include "results/result_columns.h"
#include "ui/control_tips.h"
#include "ui/layout_scale.h"
#include "ui/modal_host.h"
#include "ui/schedule_table.h"

namespace brennic {

DivePlanScreen::DivePlanScreen(const Schedule& schedule, const PlannerSettings& settings,
                               ModalHost& modals, QWidget* parent)
    : QDialog(parent), schedule_(schedule), modals_(modals), table_(new ScheduleTable(this)) {
  setWindowTitle(QStringLiteral("Dive Plan"));
  auto* report = new QPushButton(QStringLiteral("Report"), this);
  report->setObjectName(QStringLiteral("report"));
  connect(report, &QPushButton::clicked, this, &DivePlanScreen::show_report);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->addButton(report, QDialogButtonBox::ActionRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(buttons);

  table_->show_schedule(schedule, min_stop_is_whole_minute(settings.min_stop_index));
  add_control_tips(*this, schedule.metric);
  fit_to_table();

  // Ctrl+C takes the whole schedule, for a slate, a spreadsheet or a mail.
  auto* copy = new QAction(this);
  copy->setObjectName(QStringLiteral("copy"));
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(copy, &QAction::triggered, this, &DivePlanScreen::copy_table);
  addAction(copy);
}

double DivePlanScreen::column_scale() const { return table_->column_scale(); }

void DivePlanScreen::copy_table() const { table_->copy_to_clipboard(); }

// Wide enough for every column and tall enough for every row, as far as
// the screen allows; never smaller than the base layout.
void DivePlanScreen::fit_to_table() {
  const double scale = layout_scale(*this);
  const int scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int frame = 2 * table_->frameWidth();
  const QMargins margins = layout()->contentsMargins();
  const int rows = table_->topLevelItemCount();
  const int row_height = rows > 0 ? table_->sizeHintForRow(0) : 0;
  const int width = table_->header()->length() + frame + scroll_bar + margins.left() + margins.right();
  const int height = table_->header()->sizeHint().height() + rows * row_height + frame + scroll_bar +
                     layout()->spacing() + layout()->itemAt(1)->sizeHint().height() + margins.top() +
                     margins.bottom();
  QSize size(std::max(scaled(240, scale), width), std::max(scaled(294, scale), height));
  if (const QScreen* screen = this->screen()) {
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  }
  resize(size);
}

void DivePlanScreen::show_report() {
  const std::string text = report_text(schedule_);
  modals_.show_message(this, {text, "Report", MessageIcon::information});
}

}  // namespace brennic
