#pragma once

#include "ui/settings_page.h"

class QCheckBox;
class QComboBox;

namespace brennic {

// "Accel": accelerated last stops and the mixes they apply to.
class AccelPage : public SettingsPage {
  Q_OBJECT

 public:
  AccelPage(SettingsContext& context, QWidget* parent);
  void store() override;

 private:
  QCheckBox* mix_box(const char* name, const char* text, std::uint8_t value);

  SettingsContext& context_;
  QComboBox* accelerate_;
  QCheckBox* low_;
  QCheckBox* mid_;
  QCheckBox* high_;
};

}  // namespace brennic
