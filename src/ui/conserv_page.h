#pragma once

#include "ui/settings_page.h"

class QComboBox;

namespace brennic {

// "Conserv": conservatism, narcotic O2 and the model.
class ConservPage : public SettingsPage {
  Q_OBJECT

 public:
  ConservPage(SettingsContext& context, QWidget* parent);
  void store() override;

 private:
  void choose_model(std::int32_t model);

  SettingsContext& context_;
  QComboBox* conservatism_;
  QComboBox* narcotic_o2_;
};

}  // namespace brennic
