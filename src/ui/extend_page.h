#pragma once

#include "ui/settings_page.h"

class QCheckBox;
class QComboBox;

namespace brennic {

// "Extend": gas-switch stops, their minimum or extra times and options.
class ExtendPage : public SettingsPage {
  Q_OBJECT

 public:
  ExtendPage(SettingsContext& context, QWidget* parent);
  void store() override;

 private:
  QComboBox* minutes_box(const char* name, double minutes);

  SettingsContext& context_;
  QComboBox* extend_;
  QComboBox* shallow_;
  QComboBox* deep_;
  QCheckBox* add_time_;
  QCheckBox* all_mixes_;
  QCheckBox* o2_window_;
};

}  // namespace brennic
