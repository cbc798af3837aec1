#pragma once

#include "ui/settings_page.h"

class QComboBox;

namespace brennic {

// "Units": depth, gas volume, water and setpoint units.
class UnitsPage : public SettingsPage {
  Q_OBJECT

 public:
  UnitsPage(SettingsContext& context, QWidget* parent);
  void store() override;

 private:
  SettingsContext& context_;
  QComboBox* depth_;
  QComboBox* volume_;
  QComboBox* water_;
  QComboBox* setpoint_;
};

}  // namespace brennic
