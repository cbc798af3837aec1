#pragma once

#include <vector>

#include "ui/settings_page.h"

namespace brennic {

struct WarningLimitField;

// "Warnings": the limits of the plan warnings a diver may move (bottom
// ppO2, END in the depth unit in force, gas density, CNS, OTU). The danger
// lines are fixed and named below them.
class WarningsPage : public SettingsPage {
  Q_OBJECT

 public:
  WarningsPage(SettingsContext& context, QWidget* parent);
  void store() override;

 private:
  struct LimitBox {
    const WarningLimitField* field;
    NumberBox* box;
  };
  NumberBox* limit_box(const char* name, const char* label, const Choices& choices);

  SettingsContext& context_;
  std::vector<LimitBox> boxes_;
};

}  // namespace brennic
