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
  NumberBox* elevation_box(const SettingsBoxSpec& spec, std::int32_t value);
  NumberBox* hours_box(const SettingsBoxSpec& spec, double value);

  SettingsContext& context_;
  NumberBox* dive_elevation_;
  NumberBox* hours_at_elevation_;
  NumberBox* ascended_from_;
  NumberBox* travel_hours_;
  NumberBox* average_elevation_;
};

}  // namespace brennic
