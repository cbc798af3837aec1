#include "ui/accel_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "app/frame_notices.h"

namespace brennic {

AccelPage::AccelPage(SettingsContext& context, QWidget* parent)
    : SettingsPage(parent), context_(context) {
  const PlannerSettings& s = context.settings;
  accelerate_ = no_yes_box(this, "accelerate_stops", s.accelerate_stops);
  low_ = mix_box("accel_mix_low", "up to 28 / 50.. 80", s.accel_mix_low);
  mid_ = mix_box("accel_mix_mid", "28..45 / 25..50", s.accel_mix_mid);
  high_ = mix_box("accel_mix_high", "50..75 / 25..50", s.accel_mix_high);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Accelerate Stops:"), accelerate_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(low_);
  layout->addWidget(mid_);
  layout->addWidget(high_);
  layout->addStretch();
}

// Touching a mix asks for the caution notice, which a run shows only once.
QCheckBox* AccelPage::mix_box(const char* name, const char* text, std::uint8_t value) {
  QCheckBox* box = named_check_box(this, name, QString::fromLatin1(text), value);
  connect(box, &QCheckBox::clicked, this, [this] {
    if (!context_.accelerated_notice_shown) {
      context_.pending_notice = static_cast<int>(FrameMessage::accelerated_stops);
    }
  });
  return box;
}

void AccelPage::store() {
  PlannerSettings& s = context_.settings;
  s.accelerate_stops = selection(*accelerate_) > 0 ? 1 : 0;
  s.accel_mix_low = low_->isChecked() ? 1 : 0;
  s.accel_mix_mid = mid_->isChecked() ? 1 : 0;
  s.accel_mix_high = high_->isChecked() ? 1 : 0;
}

}  // namespace brennic
