#include "ui/deco_mix_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "ui/combo_boxes.h"
#include "ui/dialog_buttons.h"
#include "ui/line_texts.h"

namespace brennic {
namespace {
constexpr int kTypedChars = 7;
}

DecoMixDialog::DecoMixDialog(bool metric, LineMode mode, const std::string& line, QWidget* parent)
    : QDialog(parent),
      metric_(metric),
      o2_(choice_box(this, whole_choices(0, 100), true)),
      he_(choice_box(this, whole_choices(0, 100), true)),
      switch_depth_(choice_box(this, depth_choices(metric, 99, 300), true)) {
  setWindowTitle(QStringLiteral("Deco Mix"));
  auto* mix = new QFormLayout;
  mix->addRow(QStringLiteral("O2:"), o2_);
  mix->addRow(QStringLiteral("He:"), he_);
  auto* switch_group = new QGroupBox(QStringLiteral("Switch depth"), this);
  auto* switch_form = new QFormLayout(switch_group);
  switch_form->addRow(QStringLiteral("From:"), switch_depth_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(mix);
  layout->addWidget(switch_group);
  layout->addWidget(ok_cancel_buttons(*this));

  const DecoTexts texts = mode == LineMode::edit ? deco_texts_of(line) : DecoTexts{"50", "0", ""};
  set_box_text(*o2_, texts.o2);
  set_box_text(*he_, texts.he);
  set_box_text(*switch_depth_, texts.switch_depth);
}

std::string DecoMixDialog::line() const {
  return deco_line_from({box_text(*o2_, kTypedChars), box_text(*he_, kTypedChars),
                         box_text(*switch_depth_, kTypedChars)},
                        metric_);
}

}  // namespace brennic
