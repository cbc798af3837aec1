#pragma once

#include "ui/settings_page.h"

class QCheckBox;
class QComboBox;

namespace brennic {

// "Deco Stops": minimum stop time, stop size, last stops, the deco-mix ppO2
// limits, the O2 depth and the two deep-stop options.
class DecoStopsPage : public SettingsPage {
  Q_OBJECT

 public:
  DecoStopsPage(SettingsContext& context, QWidget* parent);
  void store() override;

 private:
  NumberBox* depth_box(const SettingsBoxSpec& spec, double value);
  NumberBox* ppo2_box(const SettingsBoxSpec& spec, double value);
  void relabel_double_step();
  void store_positive(const QComboBox& box, double& field) const;

  SettingsContext& context_;
  QComboBox* min_stop_;
  NumberBox* stop_size_;
  NumberBox* last_stop_oc_;
  NumberBox* last_stop_ccr_;
  NumberBox* max_depth_o2_;
  NumberBox* ppo2_lean_;
  NumberBox* ppo2_mid_;
  NumberBox* ppo2_rich_;
  QCheckBox* double_step_;
  QCheckBox* half_stop_;
};

}  // namespace brennic
