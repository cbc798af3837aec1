#include "ui/warnings_area.h"

#include <algorithm>

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "ui/layout_scale.h"
#include "ui/qt_text.h"

namespace brennic {
namespace {

constexpr char kRowProperty[] = "schedule_row";
constexpr int kLinesInView = 4;  // more scroll

QColor mixed(const QColor& base, const QColor& tint, double share) {
  return QColor::fromRgbF(static_cast<float>(base.redF() * (1 - share) + tint.redF() * share),
                          static_cast<float>(base.greenF() * (1 - share) + tint.greenF() * share),
                          static_cast<float>(base.blueF() * (1 - share) + tint.blueF() * share));
}

QString style_of(const WarningLook& look) {
  return QStringLiteral("QLabel { background: %1; color: %2; border-left: 4px solid %3; padding: 3px 6px; }")
      .arg(look.ground.name(), look.text.name(), look.edge.name());
}

QString line_html(const PlanWarning& warning, const WarningLook& look) {
  const QString word = warning.level == WarningLevel::danger ? QStringLiteral("DANGER") : QStringLiteral("Warning");
  return QStringLiteral("<b style=\"color:%1\">%2</b>&nbsp; %3")
      .arg(look.word.name(), word, qt_text(warning.text).toHtmlEscaped());
}

}  // namespace

// A light palette takes a pale ground and dark words, a dark palette a deep
// ground and light words; the palette's own text colour stays the text.
WarningLook warning_look(WarningLevel level, const QPalette& palette) {
  const QColor base = palette.color(QPalette::Base);
  const bool dark = base.lightness() < 128;
  const bool danger = level == WarningLevel::danger;
  const QColor tint = danger ? QColor(220, 38, 38) : QColor(217, 140, 6);
  QColor word = danger ? QColor(160, 16, 16) : QColor(125, 75, 0);
  if (dark) word = danger ? QColor(255, 135, 135) : QColor(255, 200, 100);
  return {mixed(base, tint, dark ? 0.30 : 0.16), tint, word, palette.color(QPalette::Text)};
}

WarningsArea::WarningsArea(QWidget* parent)
    : QScrollArea(parent), list_(new QWidget(this)), layout_(new QVBoxLayout(list_)) {
  setObjectName(QStringLiteral("warnings"));
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(2);
  layout_->addStretch();  // lines at their own height in a taller area
  setWidget(list_);
  hide();
}

void WarningsArea::set_warnings(const std::vector<PlanWarning>& warnings) {
  warnings_ = warnings;
  for (QLabel* line : lines()) delete line;
  for (const PlanWarning& warning : warnings_) {
    auto* line = new QLabel(list_);
    line->setWordWrap(true);
    line->setTextFormat(Qt::RichText);
    line->setProperty(kRowProperty, warning.row);
    line->setAccessibleName(qt_text(warning_line(warning)));
    if (warning.row >= 0) line->setCursor(Qt::PointingHandCursor);
    line->installEventFilter(this);
    layout_->insertWidget(layout_->count() - 1, line);
  }
  restyle();
  setVisible(wanted_ && !warnings_.empty());
  updateGeometry();
}

void WarningsArea::set_wanted(bool wanted) {
  wanted_ = wanted;
  setVisible(wanted_ && !warnings_.empty());
}

std::vector<QLabel*> WarningsArea::lines() const {
  std::vector<QLabel*> found;
  for (int i = 0; i < layout_->count(); ++i) {
    if (auto* line = qobject_cast<QLabel*>(layout_->itemAt(i)->widget())) found.push_back(line);
  }
  return found;
}

void WarningsArea::restyle() {
  const std::vector<QLabel*> shown = lines();
  for (std::size_t i = 0; i < shown.size() && i < warnings_.size(); ++i) {
    const WarningLook look = warning_look(warnings_[i].level, palette());
    shown[i]->setStyleSheet(style_of(look));
    shown[i]->setText(line_html(warnings_[i], look));
  }
}

// Tall enough for the first few warnings at that width; more scroll.
int WarningsArea::height_for_width(int width) const {
  int height = 0;
  const std::vector<QLabel*> shown = lines();
  for (std::size_t i = 0; i < shown.size() && i < static_cast<std::size_t>(kLinesInView); ++i) {
    height += shown[i]->heightForWidth(width) + layout_->spacing();
  }
  return height + 2 * frameWidth();
}

QSize WarningsArea::sizeHint() const {
  const int width = std::max(viewport()->width(), scaled(200, layout_scale(*this)));
  return {width, height_for_width(width)};
}

// The lines wrap: a new width asks for a new height.
void WarningsArea::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  updateGeometry();
}

void WarningsArea::changeEvent(QEvent* event) {
  QScrollArea::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) restyle();
}

bool WarningsArea::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    const int row = watched->property(kRowProperty).toInt();
    if (row >= 0) emit row_chosen(row);
  }
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace brennic
