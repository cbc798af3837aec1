#include "engine/model/compartment_tables.h"
#include "engine/model/deco_model.h"
#include "engine/model/gas_equations.h"
#include "engine/model/physical_constants.h"

namespace brennic {

InspiredGas DecoModel::inspired_pressures(int mix, double ambient, double rate) const {
  const PassState& pass = state.pass;
  const double f_he = tables.mix_fraction_he[mix];
  const double f_n2 = tables.mix_fraction_n2[mix];
  const double alveolar = ambient - constants.water_vapour_pressure;
  InspiredGas gas;
  gas.he_rate = f_he * rate;
  gas.n2_rate = f_n2 * rate;
  if (!pass.ccr_active) {
    gas.he = f_he * alveolar;
    gas.n2 = f_n2 * alveolar;
    return gas;
  }
  const double s = settings.setpoint_in_bar ? pass.setpoint * kAtmPerBar : pass.setpoint;
  const double inert = alveolar - constants.units_per_atm * s;
  if (inert < 0) return gas;
  const double f_inert = f_n2 + f_he;
  if (f_inert <= 0) {
    // No inert gas in the diluent: nothing to load, nothing to change.
    gas.he_rate = 0.0;
    gas.n2_rate = 0.0;
    return gas;
  }
  const double inv_f = 1.0 / f_inert;
  gas.he = (inv_f * f_he) * inert;
  gas.n2 = (f_n2 * inv_f) * inert;
  gas.he_rate = f_he > 0 ? (f_he / f_inert) * (gas.he_rate / f_he) : 0.0;
  gas.n2_rate = f_n2 > 0 ? (f_n2 / f_inert) * (gas.n2_rate / f_n2) : 0.0;
  return gas;
}

void DecoModel::load_travel_segment(double start_depth, double end_depth, double rate) {
  PassState& pass = state.pass;
  double correction = 0.0;
  if (start_depth == 0) {
    correction = -state.altitude_offset;
  } else if (end_depth == 0) {
    correction = state.altitude_offset;
  }
  pass.segment_time = ((end_depth - start_depth) - correction) / rate;
  pass.constant_depth_flag = 0;
  pass.run_time = pass.run_time + pass.segment_time;
  pass.segment_number += 1;
  double start_ambient = state.barometric_pressure + start_depth;
  if (start_depth > 0) start_ambient = start_ambient + state.altitude_offset;
  const InspiredGas gas = inspired_pressures(pass.current_mix, start_ambient, rate);
  pass.p_he_start = pass.p_he;
  pass.p_n2_start = pass.p_n2;
  const double t = pass.segment_time;
  const DecayFactors& decay = decay_cache_.factors(t);
  for (int i = 0; i < kCompartments; ++i) {
    pass.p_he[i] = schreiner_step(gas.he, gas.he_rate, t, inv_k_he[i], decay.he[i], pass.p_he[i]);
    pass.p_n2[i] = schreiner_step(gas.n2, gas.n2_rate, t, inv_k_n2[i], decay.n2[i], pass.p_n2[i]);
  }
}

void DecoModel::hold_at(const InspiredGas& gas, double minutes, CompartmentArray& he,
                        CompartmentArray& n2) {
  const DecayFactors& decay = decay_cache_.factors(minutes);
  for (int i = 0; i < kCompartments; ++i) {
    he[i] = haldane_step(he[i], gas.he, decay.he[i]);
    n2[i] = haldane_step(n2[i], gas.n2, decay.n2[i]);
  }
}

void DecoModel::load_level_segment(double depth, double end_run_time) {
  PassState& pass = state.pass;
  pass.segment_time = end_run_time - pass.run_time;
  pass.run_time = end_run_time;
  pass.constant_depth_flag = 1;
  pass.segment_number += 1;
  const double ambient = (state.altitude_offset + state.barometric_pressure) + depth;
  hold_at(inspired_pressures(pass.current_mix, ambient, 0.0), pass.segment_time, pass.p_he,
          pass.p_n2);
}

void DecoModel::load_surface_interval(double minutes) {
  InspiredGas air;
  air.n2 = (state.barometric_pressure - constants.water_vapour_pressure) * 0.79;
  hold_at(air, minutes, state.pass.p_he, state.pass.p_n2);
}

void DecoModel::load_elevation_travel(double minutes, double from_elevation, double to_elevation) {
  PassState& pass = state.pass;
  const double p1 = barometric_pressure_at(from_elevation);
  const double p2 = barometric_pressure_at(to_elevation);
  const double start_n2 = (p1 - constants.water_vapour_pressure) * 0.79;
  const double divisor = minutes < 1.0 ? 1.0 : minutes;
  const double n2_rate = ((p2 - p1) / divisor) * 0.79;
  for (int i = 0; i < kCompartments; ++i) {
    pass.p_he[i] = schreiner_tension(0.0, 0.0, minutes, k_he[i], pass.p_he[i]);
    pass.p_n2[i] = schreiner_tension(start_n2, n2_rate, minutes, k_n2[i], pass.p_n2[i]);
  }
}

BreathedGas DecoModel::loop_mix_at_depth(int mix, double depth) const {
  const double units = constants.units_per_atm;
  const double offset = depth > 0 ? state.altitude_offset : 0.0;
  const double ambient = (state.barometric_pressure + offset) + depth;
  const double f_o2 = tables.mix_fraction_o2[mix];
  const double f_he = tables.mix_fraction_he[mix];
  const double f_n2 = tables.mix_fraction_n2[mix];
  if (!state.pass.ccr_active) {
    return {f_o2, f_he, f_n2, std::trunc(((ambient * f_o2) / units) * 100.0) * 0.01};
  }
  const double setpoint = state.pass.setpoint;
  const double s = settings.setpoint_in_bar ? setpoint * kAtmPerBar : setpoint;
  double x = s / (ambient / units);
  if (1.0 < x) x = 1.0;
  if (x == 1.0) {
    const double ppo2 =
        settings.setpoint_in_bar ? ambient / (units * kAtmPerBar) : ambient / units;
    return {x, 0.0, 0.0, ppo2};
  }
  const double delta = x - f_o2;
  const double f_inert = f_n2 + f_he;
  if (f_inert == 0) return {1.0, 0.0, 0.0, ambient / units};
  const double ppo2 = delta >= 0 ? s : ambient * (f_o2 / units);
  const double inv_f = 1.0 / f_inert;
  return {x, f_he - (inv_f * f_he) * delta, f_n2 - (inv_f * f_n2) * delta, ppo2};
}

}  // namespace brennic
