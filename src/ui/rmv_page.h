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
  NumberBox* rmv_box(const SettingsBoxSpec& spec, double value);

  SettingsContext& context_;
  NumberBox* bottom_;
  NumberBox* deco_;
};

}  // namespace brennic
