#pragma once

#include "ui/settings_page.h"

class QComboBox;

namespace brennic {

// "RMV's": breathing rates on the bottom and during decompression.
class RmvPage : public SettingsPage {
  Q_OBJECT

 public:
  RmvPage(SettingsContext& context, QWidget* parent);
  void store() override;

 private:
  QComboBox* rmv_box(const char* name, double value);

  SettingsContext& context_;
  QComboBox* bottom_;
  QComboBox* deco_;
};

}  // namespace brennic
