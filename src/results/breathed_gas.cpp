#include "results/breathed_gas.h"

#include <algorithm>

#include "plan/pressure_units.h"

namespace brennic {
namespace {

constexpr double kAtmPerBar = 0.9869232667160128;  // 100000 Pa / 101325 Pa

// Densities at 0 degrees C and 101.325 kPa, g/l (CRC Handbook of Chemistry
// and Physics); a gas at P atm is P times as dense (ideal gas).
constexpr double kOxygenDensity = 1.429;
constexpr double kNitrogenDensity = 1.2506;
constexpr double kHeliumDensity = 0.1786;

double nitrogen_fraction(const ScheduleRow& row) { return std::max(0.0, 1.0 - (row.f_he + row.f_o2)); }

GasPressures open_circuit_gas(double ambient_atm, double ppo2, const ScheduleRow& row) {
  return {ppo2, ambient_atm * nitrogen_fraction(row), ambient_atm * row.f_he};
}

}  // namespace

// As the calculation has it: a gauge calibrated at sea level reads depths
// from the sea-level pressure, one calibrated at the dive site from the
// site's.
DivePressures dive_pressures(const DivePlan& plan, const PlannerSettings& settings) {
  const bool metric = settings.metric != 0;
  DivePressures p;
  p.units_per_atm = units_per_atm(metric, settings.water_type == 1);
  const double elevation = plan.altitude ? plan.altitude->elevation : 0.0;
  p.surface = surface_pressure(elevation, metric, p.units_per_atm);
  double offset = 0.0;
  if (plan.altitude && plan.altitude->gauge_at_elevation == 0) {
    offset = surface_pressure(0.0, metric, p.units_per_atm) - p.surface;
  }
  p.depth_zero = offset + p.surface;
  p.atm_per_setpoint_unit = settings.setpoint_unit == 1 ? 1.0 : kAtmPerBar;
  return p;
}

double ambient_pressure(const DivePressures& pressures, double depth) {
  return depth > 0 ? pressures.depth_zero + depth : pressures.surface;
}

double open_circuit_ppo2(const DivePressures& pressures, double depth, double f_o2) {
  return ambient_pressure(pressures, depth) * f_o2 / pressures.units_per_atm;
}

GasPressures breathed_gas(const DivePressures& pressures, const ScheduleRow& row, double depth) {
  const double ambient = ambient_pressure(pressures, depth) / pressures.units_per_atm;
  const double diluent_o2 = open_circuit_ppo2(pressures, depth, row.f_o2);
  if (row.breathing != Breathing::closed_circuit) return open_circuit_gas(ambient, diluent_o2, row);
  const double setpoint = row.setpoint * pressures.atm_per_setpoint_unit;
  if (diluent_o2 >= setpoint) return open_circuit_gas(ambient, diluent_o2, row);
  const double o2 = std::min(setpoint, ambient);
  const double n2 = nitrogen_fraction(row);
  const double inert = n2 + row.f_he;
  if (!(inert > 0.0)) return {ambient, 0.0, 0.0};
  const double rest = ambient - o2;
  return {o2, rest * (n2 / inert), rest * (row.f_he / inert)};
}

double gas_density(const GasPressures& gas) {
  return gas.o2 * kOxygenDensity + gas.n2 * kNitrogenDensity + gas.he * kHeliumDensity;
}

}  // namespace brennic
