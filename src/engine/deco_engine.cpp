#include "engine/deco_engine.h"

#include <algorithm>

namespace brennic {

namespace {

constexpr std::array<double, 6> kRadiusFactor = {1.0, 1.05, 1.12, 1.22, 1.35, 1.5};
constexpr double kMicronsToMetres = 1e-06;
constexpr std::size_t kRowsReserved = 256;
constexpr std::size_t kMessageReserved = 256;

}  // namespace

DecoEngine::DecoEngine() {
  // Room for any realistic schedule, so that a calculation allocates nothing.
  rows.reserve(kRowsReserved);
  message.reserve(kMessageReserved);
}

void DecoEngine::set_extend_switch_stops(bool on) {
  extend_switch_stops = on;
  if (!on) {
    o2_window = false;
    all_mix_changes = false;
    add_switch_time = false;
  }
}

void DecoEngine::set_o2_window(bool on) {
  o2_window = on;
  if (on) extend_switch_stops = true;
}

void DecoEngine::set_all_mix_changes(bool on) {
  all_mix_changes = on;
  if (on) extend_switch_stops = true;
}

void DecoEngine::set_add_switch_time(bool on) {
  add_switch_time = on;
  if (on) extend_switch_stops = true;
}

void DecoEngine::apply_settings(const PlannerSettings& s) {
  settings_fault.clear();
  const bool extend = s.extend_switch_stops != 0;
  bottom_rmv = s.bottom_rmv;
  switch_stop_shallow = s.switch_stop_shallow;
  switch_stop_deep = s.switch_stop_deep;
  set_extend_switch_stops(extend);
  set_o2_window(extend && s.o2_window != 0);
  metric = s.metric != 0;
  gas_in_litres = s.volume_unit > 0;
  // The settings screens offer only these ranges; a block edited by hand may not.
  if (s.min_stop_index < 0 || s.min_stop_index >= static_cast<int>(kMinStopTable.size())) {
    settings_fault = "Minimum stop time setting is invalid - see config";
  } else {
    min_stop_time = kMinStopTable[static_cast<std::size_t>(s.min_stop_index)];
  }
  if (s.conservatism < 0 || s.conservatism >= static_cast<int>(kRadiusFactor.size())) {
    settings_fault = "Conservatism setting is invalid - see config";
  } else {
    conservatism = s.conservatism;
  }
  if (s.model < 0 || s.model > 2) settings_fault = "Model setting is invalid - see config";
  last_dive_elevation = s.last_dive_elevation;
  fresh_water = s.water_type > 0;
  setpoint_in_bar = s.setpoint_unit == 0;
  deco_rmv = s.deco_rmv;
  vpm_b = s.model >= 1;
  vpm_b_e = s.model == 2;
  set_all_mix_changes(extend && s.all_mix_changes != 0);
  deep_min_stop_time = (s.half_stop_deep != 0 && min_stop_time >= 0.5) ? min_stop_time * 0.5 : 0.0;
  set_add_switch_time(extend && s.add_switch_time != 0);
  narcotic_o2 = s.narcotic_o2 != 0;
}

void DecoEngine::fix_constants() {
  crit_volume_lambda = vpm_b ? 6500.0 : 7500.0;
  imperial = !metric;
  if (metric) {
    units_per_atm = fresh_water ? 10.337 : 10.078;
    water_vapour_pressure = 0.493;
  } else {
    units_per_atm = fresh_water ? 33.914 : 33.066;
    water_vapour_pressure = 1.607;
  }
  other_gases_pressure = other_gases_mmhg * 0.0013157894736842105 * units_per_atm;
}

void DecoEngine::set_critical_radii(double max_depth) {
  const double k = kRadiusFactor[static_cast<std::size_t>(conservatism)];
  if (vpm_b) {
    r_crit_n2_microns = k * 0.55;
    r_crit_he_microns = k * 0.45;
  } else {
    const double p = (units_per_atm + max_depth) / units_per_atm;
    double w = 0.4;
    if (p < onset_impermeability_atm) {
      const double s = (p - 1.0) / (onset_impermeability_atm - 1.0);
      w = 0.48 * std::min(s, 0.5) + 0.32 * std::max(s - 0.5, 0.0);
    }
    r_crit_n2_microns = k * (w + 0.5);
    r_crit_he_microns = k * (w + 0.4);
  }
  r_crit_n2 = r_crit_n2_microns * kMicronsToMetres;
  r_crit_he = r_crit_he_microns * kMicronsToMetres;
}

void DecoEngine::select_breathing(double value) {
  setpoint = value;
  oc_bailout_active = breathing_mode != kBreathingOpenCircuit && value == -1.0;
  scr_active = breathing_mode == kBreathingClosedCircuit && value == -2.0;
  ccr_active = breathing_mode == kBreathingClosedCircuit && value > 0.0;
}

double DecoEngine::min_stop_at(double depth) const {
  if (long_stop_seen == 0 && depth / units_per_atm > 3.0) return deep_min_stop_time;
  return min_stop_time;
}

bool DecoEngine::fail(const std::string& text) {
  if (message.empty()) message = text;
  return false;
}

}  // namespace brennic
