#include "ui/level_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "ui/combo_boxes.h"
#include "ui/dialog_buttons.h"

namespace brennic {
namespace {

constexpr int kTypedChars = 7;

LevelTexts initial_texts(bool metric, bool closed_circuit) {
  if (closed_circuit) return {metric ? "50" : "150", "20", "15", "30", "1.30", LevelMark::setpoint};
  return {metric ? "50" : "150", "20", "18", "35", "", LevelMark::setpoint};
}

}  // namespace

LevelDialog::LevelDialog(bool metric, bool closed_circuit, LineMode mode, const std::string& line,
                         QWidget* parent)
    : QDialog(parent),
      metric_(metric),
      closed_circuit_(closed_circuit),
      mode_(mode),
      depth_(choice_box(this, depth_choices(metric, 165, 500), true)),
      time_(choice_box(this, whole_choices(0, 360), true)),
      o2_(choice_box(this, whole_choices(0, 100), true)),
      he_(choice_box(this, whole_choices(0, 100), true)) {
  setWindowTitle(closed_circuit ? QStringLiteral("Depth Time Mix Setpt.")
                                : QStringLiteral("Depth Time Mix"));
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Depth"), depth_);
  form->addRow(QStringLiteral("Time"), time_);
  form->addRow(QStringLiteral("O2"), o2_);
  form->addRow(QStringLiteral("He"), he_);
  if (closed_circuit) {
    setpoint_ = choice_box(this, hundredth_choices(50, 160, 5), true);
    bailout_ = new QCheckBox(QStringLiteral("OC"), this);
    semi_closed_ = new QCheckBox(QStringLiteral("SCR"), this);
    semi_closed_->hide();  // semi-closed levels are read from lines, not offered
    form->addRow(QStringLiteral("Setpoint"), setpoint_);
    form->addRow(bailout_, semi_closed_);
    connect(bailout_, &QCheckBox::clicked, this, [this] { mark_clicked(semi_closed_); });
    connect(semi_closed_, &QCheckBox::clicked, this, [this] { mark_clicked(bailout_); });
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(ok_cancel_buttons(*this));
  show_texts(mode == LineMode::edit ? level_texts_of(line, closed_circuit)
                                    : initial_texts(metric, closed_circuit));
}

void LevelDialog::show_texts(const LevelTexts& texts) {
  set_box_text(*depth_, texts.depth);
  set_box_text(*time_, texts.time);
  set_box_text(*o2_, texts.o2);
  set_box_text(*he_, texts.he);
  if (!closed_circuit_) return;
  set_box_text(*setpoint_, texts.setpoint);
  bailout_->setChecked(texts.mark == LevelMark::bailout);
  semi_closed_->setChecked(texts.mark == LevelMark::semi_closed);
}

// The two marks exclude each other; a new line with a mark starts its
// setpoint box at "0.0".
void LevelDialog::mark_clicked(QCheckBox* other) {
  other->setChecked(false);
  if (mode_ != LineMode::edit) set_box_text(*setpoint_, "0.0");
}

std::string LevelDialog::line() const {
  LevelTexts texts{box_text(*depth_, kTypedChars), box_text(*time_, kTypedChars),
                   box_text(*o2_, kTypedChars),    box_text(*he_, kTypedChars),
                   {},                             LevelMark::setpoint};
  if (closed_circuit_) {
    texts.setpoint = box_text(*setpoint_, kTypedChars);
    if (bailout_->isChecked()) {
      texts.mark = LevelMark::bailout;
    } else if (semi_closed_->isChecked()) {
      texts.mark = LevelMark::semi_closed;
    }
  }
  return level_line_from(texts, metric_, closed_circuit_);
}

}  // namespace brennic
