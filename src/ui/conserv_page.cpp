#include "ui/conserv_page.h"

#include <QComboBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/frame_notices.h"
#include "ui/combo_boxes.h"

namespace brennic {

ConservPage::ConservPage(SettingsContext& context, QWidget* parent)
    : SettingsPage(parent),
      context_(context),
      conservatism_(named(choice_box(this, whole_choices(0, 5)), "conservatism")),
      narcotic_o2_(no_yes_box(this, "narcotic_o2", context.settings.narcotic_o2)) {
  const PlannerSettings& s = context.settings;
  conservatism_->setCurrentIndex(s.conservatism);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Conservatism:"), conservatism_);
  form->addRow(QStringLiteral("Narcotic O2:"), narcotic_o2_);
  auto* vpm = named_radio(this, "vpm", QStringLiteral("VPM"), s.model == 0);
  auto* vpm_b = named_radio(this, "vpm_b", QStringLiteral("VPM-B"), s.model == 1);
  auto* vpm_b_e = named_radio(this, "vpm_b_e", QStringLiteral("VPM-B/E"), s.model == 2);
  connect(vpm, &QRadioButton::clicked, this, [this] { choose_model(0); });
  connect(vpm_b, &QRadioButton::clicked, this, [this] { choose_model(1); });
  connect(vpm_b_e, &QRadioButton::clicked, this, [this] { choose_model(2); });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(vpm);
  layout->addWidget(vpm_b);
  layout->addWidget(vpm_b_e);
  layout->addStretch();
}

// Takes effect at once; the original VPM comes with a word of caution once
// the dialog has closed.
void ConservPage::choose_model(std::int32_t model) {
  context_.settings.model = model;
  if (model == 0) context_.pending_notice = static_cast<int>(FrameMessage::model_choice);
}

void ConservPage::store() {
  if (selection(*conservatism_) >= 0) context_.settings.conservatism = selection(*conservatism_);
  context_.settings.narcotic_o2 = selection(*narcotic_o2_) > 0 ? 1 : 0;
}

}  // namespace brennic
