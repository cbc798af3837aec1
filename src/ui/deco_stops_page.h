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
  QComboBox* depth_box(const char* name, double value);
  QComboBox* ppo2_box(const char* name, double value);
  void relabel_double_step();
  void store_positive(const QComboBox& box, double& field) const;

  SettingsContext& context_;
  QComboBox* min_stop_;
  QComboBox* stop_size_;
  QComboBox* last_stop_oc_;
  QComboBox* last_stop_ccr_;
  QComboBox* max_depth_o2_;
  QComboBox* ppo2_lean_;
  QComboBox* ppo2_mid_;
  QComboBox* ppo2_rich_;
  QCheckBox* double_step_;
  QCheckBox* half_stop_;
};

}  // namespace brennic
