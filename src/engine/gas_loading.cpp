#include "engine/compartment_tables.h"
#include "engine/deco_engine.h"
#include "engine/gas_equations.h"

namespace brennic {

namespace {

constexpr double kBarToAtm = 0.9869232667160128;

}  // namespace

InspiredGas DecoEngine::inspired_pressures(double ambient, double rate) const {
  const double f_he = mix_fraction_he[current_mix];
  const double f_n2 = mix_fraction_n2[current_mix];
  const double alveolar = ambient - water_vapour_pressure;
  InspiredGas gas;
  gas.he_rate = f_he * rate;
  gas.n2_rate = f_n2 * rate;
  if (!ccr_active) {
    gas.he = f_he * alveolar;
    gas.n2 = f_n2 * alveolar;
    return gas;
  }
  const double s = setpoint_in_bar ? setpoint * kBarToAtm : setpoint;
  const double inert = alveolar - units_per_atm * s;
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

void DecoEngine::load_travel_segment(double start_depth, double end_depth, double rate) {
  double correction = 0.0;
  if (start_depth == 0) {
    correction = -altitude_offset;
  } else if (end_depth == 0) {
    correction = altitude_offset;
  }
  segment_time = ((end_depth - start_depth) - correction) / rate;
  constant_depth_flag = 0;
  run_time = run_time + segment_time;
  segment_number += 1;
  double start_ambient = barometric_pressure + start_depth;
  if (start_depth > 0) start_ambient = start_ambient + altitude_offset;
  const InspiredGas gas = inspired_pressures(start_ambient, rate);
  state.p_he_start = state.p_he;
  state.p_n2_start = state.p_n2;
  const DecayFactors& decay = decay_cache_.factors(segment_time);
  for (int i = 0; i < kCompartments; ++i) {
    state.p_he[i] = schreiner_step(gas.he, gas.he_rate, segment_time, inv_k_he[i], decay.he[i],
                                   state.p_he[i]);
    state.p_n2[i] = schreiner_step(gas.n2, gas.n2_rate, segment_time, inv_k_n2[i], decay.n2[i],
                                   state.p_n2[i]);
  }
}

void DecoEngine::hold_at(const InspiredGas& gas, double minutes, CompartmentArray& he,
                         CompartmentArray& n2) {
  const DecayFactors& decay = decay_cache_.factors(minutes);
  for (int i = 0; i < kCompartments; ++i) {
    he[i] = haldane_step(he[i], gas.he, decay.he[i]);
    n2[i] = haldane_step(n2[i], gas.n2, decay.n2[i]);
  }
}

void DecoEngine::load_level_segment(double depth, double end_run_time) {
  segment_time = end_run_time - run_time;
  run_time = end_run_time;
  constant_depth_flag = 1;
  segment_number += 1;
  const double ambient = (altitude_offset + barometric_pressure) + depth;
  hold_at(inspired_pressures(ambient, 0.0), segment_time, state.p_he, state.p_n2);
}

void DecoEngine::load_surface_interval(double minutes) {
  InspiredGas air;
  air.n2 = (barometric_pressure - water_vapour_pressure) * 0.79;
  hold_at(air, minutes, state.p_he, state.p_n2);
}

void DecoEngine::load_elevation_travel(double minutes, double from_elevation, double to_elevation) {
  set_barometric_pressure(from_elevation);
  const double p1 = barometric_pressure;
  set_barometric_pressure(to_elevation);
  const double p2 = barometric_pressure;
  const double start_n2 = (p1 - water_vapour_pressure) * 0.79;
  const double divisor = minutes < 1.0 ? 1.0 : minutes;
  const double n2_rate = ((p2 - p1) / divisor) * 0.79;
  for (int i = 0; i < kCompartments; ++i) {
    state.p_he[i] = schreiner_tension(0.0, 0.0, minutes, k_he[i], state.p_he[i]);
    state.p_n2[i] = schreiner_tension(start_n2, n2_rate, minutes, k_n2[i], state.p_n2[i]);
  }
}

BreathedGas DecoEngine::loop_mix_at_depth(int mix, int /*direction*/, double depth) const {
  const double offset = depth > 0 ? altitude_offset : 0.0;
  const double ambient = (barometric_pressure + offset) + depth;
  const double f_o2 = mix_fraction_o2[mix];
  const double f_he = mix_fraction_he[mix];
  const double f_n2 = mix_fraction_n2[mix];
  if (!ccr_active) {
    return {f_o2, f_he, f_n2, std::trunc(((ambient * f_o2) / units_per_atm) * 100.0) * 0.01};
  }
  const double s = setpoint_in_bar ? setpoint * kBarToAtm : setpoint;
  double x = s / (ambient / units_per_atm);
  if (1.0 < x) x = 1.0;
  if (x == 1.0) {
    const double ppo2 =
        setpoint_in_bar ? ambient / (units_per_atm * kBarToAtm) : ambient / units_per_atm;
    return {x, 0.0, 0.0, ppo2};
  }
  const double delta = x - f_o2;
  const double f_inert = f_n2 + f_he;
  if (f_inert == 0) return {1.0, 0.0, 0.0, ambient / units_per_atm};
  const double ppo2 = delta >= 0 ? s : ambient * (f_o2 / units_per_atm);
  const double inv_f = 1.0 / f_inert;
  return {x, f_he - (inv_f * f_he) * delta, f_n2 - (inv_f * f_n2) * delta, ppo2};
}

}  // namespace brennic
