#include "ui/dive_plan_screen.h"

#include <algorithm>

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/report_box.h"
#include "results/result_columns.h"
#include "ui/layout_scale.h"
#include "ui/modal_host.h"
#include "ui/qt_text.h"
#include "ui/table_copy.h"
#include "ui/warnings_area.h"

namespace brennic {
namespace {

constexpr int kCellPadding = 12;  // room for the view's own margins

Qt::Alignment column_alignment(const ResultColumn& column) {
  return (column.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

DivePlanScreen::DivePlanScreen(const Schedule& schedule, const PlannerSettings& settings, ModalHost& modals,
                               QWidget* parent)
    : DivePlanScreen(schedule, settings, {}, modals, parent) {}

DivePlanScreen::DivePlanScreen(const Schedule& schedule, const PlannerSettings& settings,
                               std::vector<PlanWarning> warnings, ModalHost& modals, QWidget* parent)
    : QDialog(parent), schedule_(schedule), warnings_(std::move(warnings)), modals_(modals),
      table_(new QTreeWidget(this)), warnings_area_(new WarningsArea(this)),
      columns_(result_columns(schedule.metric, schedule.breathing_mode,
                              min_stop_is_whole_minute(settings.min_stop_index))) {
  setWindowTitle(QStringLiteral("Dive Plan"));
  table_->setObjectName(QStringLiteral("schedule"));
  table_->setRootIsDecorated(false);
  table_->setSortingEnabled(false);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->header()->setSectionsClickable(false);
  table_->header()->setStretchLastSection(false);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  auto* report = new QPushButton(QStringLiteral("Report"), this);
  report->setObjectName(QStringLiteral("report"));
  connect(report, &QPushButton::clicked, this, &DivePlanScreen::show_report);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->addButton(report, QDialogButtonBox::ActionRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  warnings_area_->set_warnings(warnings_);
  connect(warnings_area_, &WarningsArea::row_chosen, this, &DivePlanScreen::show_row);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_, 1);
  layout->addWidget(warnings_area_);
  layout->addWidget(buttons);

  add_columns();
  add_rows();
  fit_column_widths();
  fit_to_table();

  // Ctrl+C takes the whole schedule, for a slate, a spreadsheet or a mail.
  auto* copy = new QAction(this);
  copy->setObjectName(QStringLiteral("copy"));
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(copy, &QAction::triggered, this, &DivePlanScreen::copy_table);
  addAction(copy);
}

void DivePlanScreen::copy_table() const { QGuiApplication::clipboard()->setText(table_as_text(*table_)); }

// Wide enough for every column and tall enough for every row, as far as
// the screen allows; never smaller than the base layout.
void DivePlanScreen::fit_to_table() {
  const double scale = layout_scale(*this);
  const int scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int frame = 2 * table_->frameWidth();
  const QMargins margins = layout()->contentsMargins();
  const int rows = table_->topLevelItemCount();
  const int row_height = rows > 0 ? table_->sizeHintForRow(0) : 0;
  const int width = std::max(scaled(240, scale),
                             table_->header()->length() + frame + scroll_bar + margins.left() + margins.right());
  const int buttons = layout()->spacing() + layout()->itemAt(2)->sizeHint().height();
  const int warnings =
      warnings_area_->isHidden()
          ? 0
          : layout()->spacing() + warnings_area_->height_for_width(width - margins.left() - margins.right());
  const int height = table_->header()->sizeHint().height() + rows * row_height + frame + scroll_bar + warnings +
                     buttons + margins.top() + margins.bottom();
  QSize size(width, std::max(scaled(294, scale), height));
  if (const QScreen* screen = this->screen()) {
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  }
  resize(size);
}

void DivePlanScreen::add_columns() {
  QStringList headings;
  for (const ResultColumn& column : columns_) headings << qt_text(column.heading);
  table_->setHeaderLabels(headings);
  for (int i = 0; i < kResultColumnCount; ++i) {
    table_->headerItem()->setTextAlignment(i, column_alignment(columns_[static_cast<std::size_t>(i)]));
  }
}

void DivePlanScreen::add_rows() {
  for (const ScheduleRow& row : schedule_.rows) {
    auto* item = new QTreeWidgetItem(table_);
    const auto cells = result_cells(row);
    for (int i = 0; i < kResultColumnCount; ++i) {
      item->setText(i, qt_text(cells[static_cast<std::size_t>(i)]));
      item->setTextAlignment(i, column_alignment(columns_[static_cast<std::size_t>(i)]));
    }
  }
}

// Every column keeps its width in layout units relative to the others; the common
// scale grows until the widest heading or cell fits its column.
void DivePlanScreen::fit_column_widths() {
  double scale = layout_scale(*this);
  const QFontMetrics metrics = table_->fontMetrics();
  for (int i = 0; i < kResultColumnCount; ++i) {
    int needed = metrics.horizontalAdvance(table_->headerItem()->text(i));
    for (int r = 0; r < table_->topLevelItemCount(); ++r) {
      needed = std::max(needed, metrics.horizontalAdvance(table_->topLevelItem(r)->text(i)));
    }
    const double layout_units = columns_[static_cast<std::size_t>(i)].width;
    scale = std::max(scale, (needed + kCellPadding) / layout_units);
  }
  column_scale_ = scale;
  for (int i = 0; i < kResultColumnCount; ++i) {
    table_->setColumnWidth(i, scaled(columns_[static_cast<std::size_t>(i)].width, scale));
  }
}

void DivePlanScreen::show_report() { modals_.show_message(this, report_box(schedule_, warnings_)); }

void DivePlanScreen::show_row(int row) {
  QTreeWidgetItem* item = table_->topLevelItem(row);
  if (item == nullptr) return;
  table_->setCurrentItem(item);
  table_->scrollToItem(item);
}

}  // namespace brennic
