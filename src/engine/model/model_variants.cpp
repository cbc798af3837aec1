#include <algorithm>
#include <cmath>

#include "engine/model/deco_model.h"

namespace brennic {

bool DecoModel::vpm_be_applies() const {
  return settings.vpm_b_e && (tables.breathing_mode != kBreathingOpenCircuit ||
                              (plan_ != nullptr && plan_->mix_count > 1));
}

void DecoModel::vpm_be_first_stop_factor(double first_stop) {
  VpmBeState& vpm_be = state.vpm_be;
  if (!(first_stop >= vpm_be.vpm_be_deepest_stop)) return;
  vpm_be.vpm_be_deepest_stop = first_stop;
  const double units = constants.units_per_atm;
  const double third = units * 0.3333333333333333;
  boyle_compensation(first_stop, third, third);
  double sum_n2 = 0.0;
  double sum_he = 0.0;
  for (int i = 0; i < kCompartments; ++i) sum_n2 += state.g_allow_n2[i] - state.g_deco_n2[i];
  for (int i = 0; i < kCompartments; ++i) sum_he += state.g_allow_he[i] - state.g_deco_he[i];
  const double u = (0.03125 / units) * (sum_n2 + sum_he);
  vpm_be.vpm_be_active = u > 0.4;
  if (vpm_be.vpm_be_active) vpm_be.vpm_be_stop_factor = std::min((u - 0.4) * 10.0, 1.0);
}

void DecoModel::vpm_be_time_factor_update(double deco_minutes) {
  VpmBeState& vpm_be = state.vpm_be;
  vpm_be.vpm_be_active = vpm_be.vpm_be_active || deco_minutes > 60.0;
  if (deco_minutes > 60.0) {
    vpm_be.vpm_be_time_factor = std::min((deco_minutes - 60.0) * 0.05, 1.0);
  }
}

void DecoModel::set_accel_allowance(double stop_depth) {
  state.accel_allowance = 0;
  if (plan_ == nullptr || !plan_->accel_stops) return;
  const AcceleratedStops& a = *plan_->accel_stops;
  const std::pair<double, double> depths[] = {{a.high_deep, 0.2}, {a.high_shallow, 0.5},
                                              {a.mid_deep, 0.2},  {a.mid_shallow, 0.5},
                                              {a.low_deep, 0.2},  {a.low_shallow, 0.5}};
  for (const auto& [depth, factor] : depths) {
    if (depth > 0 && std::fabs(depth - stop_depth) < 0.01) {
      state.accel_allowance = a.stop_step * factor;
      return;
    }
  }
}

}  // namespace brennic
