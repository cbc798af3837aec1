#include "ui/schedule_panel.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

#include "results/dive_report.h"
#include "ui/qt_text.h"
#include "ui/schedule_table.h"
#include "ui/warnings_area.h"

namespace brennic {
namespace {

// The shown rows are the plan's no longer: the greyed text of the palette.
void grey_text(QWidget& widget, bool grey) {
  QPalette palette = widget.parentWidget() != nullptr ? widget.parentWidget()->palette() : widget.palette();
  if (grey) {
    const QColor disabled = palette.color(QPalette::Disabled, QPalette::Text);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::Text, disabled);
      palette.setColor(group, QPalette::WindowText, disabled);
    }
  }
  widget.setPalette(palette);
}

QString refusal_html(const MessageBoxText& refusal) {
  QString text = qt_text(refusal.text).toHtmlEscaped();
  text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  return QStringLiteral("<b>%1</b> &nbsp;%2<br><i>%3</i>")
      .arg(qt_text(refusal.caption).toHtmlEscaped(), text,
           QStringLiteral("The schedule shown is the last one calculated, not this plan's."));
}

}  // namespace

SchedulePanel::SchedulePanel(QWidget* parent)
    : QWidget(parent), message_(new QLabel(this)), table_(new ScheduleTable(this)),
      report_(new QPlainTextEdit(this)), splitter_(new QSplitter(Qt::Horizontal, this)),
      warnings_(new WarningsArea(this)) {
  message_->setObjectName(QStringLiteral("calc_message"));
  message_->setWordWrap(true);
  message_->setTextFormat(Qt::RichText);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  message_->setAutoFillBackground(true);
  message_->setMargin(8);
  message_->hide();
  colour_message();

  report_->setObjectName(QStringLiteral("report"));
  report_->setReadOnly(true);
  report_->setLineWrapMode(QPlainTextEdit::NoWrap);

  splitter_->setObjectName(QStringLiteral("report_splitter"));
  splitter_->setChildrenCollapsible(false);
  splitter_->addWidget(table_);
  splitter_->addWidget(report_);
  splitter_->setStretchFactor(0, 3);
  splitter_->setStretchFactor(1, 2);

  connect(warnings_, &WarningsArea::row_chosen, this, [this](int row) {
    if (QTreeWidgetItem* item = table_->topLevelItem(row)) {
      table_->setCurrentItem(item);
      table_->scrollToItem(item);
    }
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(message_);
  layout->addWidget(splitter_, 1);
  layout->addWidget(warnings_);
}

void SchedulePanel::show_schedule(const Schedule& schedule, bool whole_minute_stops,
                                  const std::vector<PlanWarning>& warnings) {
  table_->show_schedule(schedule, whole_minute_stops);
  warnings_->set_warnings(warnings);
  report_->setPlainText(qt_text(report_text(schedule)));
  message_->hide();
  set_stale(false);
}

void SchedulePanel::show_refusal(const MessageBoxText& refusal) {
  message_->setText(refusal_html(refusal));
  message_->show();
  set_stale(true);
}

void SchedulePanel::set_stale(bool stale) {
  stale_ = stale;
  grey_text(*table_, stale);
  grey_text(*report_, stale);
}

// Red on pale red, or pale on dark red: clearly a message, in either palette.
void SchedulePanel::colour_message() {
  QPalette palette = this->palette();
  const bool dark = palette.color(QPalette::Window).lightness() < 128;
  palette.setColor(QPalette::Window, dark ? QColor(0x5c, 0x1a, 0x1a) : QColor(0xfd, 0xe2, 0xe1));
  palette.setColor(QPalette::WindowText, dark ? QColor(0xff, 0xd7, 0xd5) : QColor(0x7a, 0x0b, 0x0b));
  message_->setPalette(palette);
}

void SchedulePanel::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) {
    colour_message();
    set_stale(stale_);
  }
}

}  // namespace brennic
