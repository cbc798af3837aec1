#pragma once

#include "ui/settings_page.h"

class QComboBox;

namespace brennic {

// "Altitude": the dive site's elevation, acclimatisation and the depth
// gauge's calibration.
class AltitudePage : public SettingsPage {
  Q_OBJECT

 public:
  AltitudePage(SettingsContext& context, QWidget* parent);
  void store() override;

 private:
  QComboBox* elevation_box(const char* name, std::int32_t value);
  QComboBox* hours_box(const char* name, double value);

  SettingsContext& context_;
  QComboBox* dive_elevation_;
  QComboBox* hours_at_elevation_;
  QComboBox* ascended_from_;
  QComboBox* travel_hours_;
  QComboBox* average_elevation_;
};

}  // namespace brennic
