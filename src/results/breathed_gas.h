#pragma once

#include "engine/schedule.h"
#include "plan/dive_plan.h"
#include "settings_block/planner_settings.h"

namespace brennic {

// The pressures a schedule was worked out with, in depth units (feet or
// metres of water).
struct DivePressures {
  double units_per_atm = 0.0;
  double surface = 0.0;     // at the surface of the dive site
  double depth_zero = 0.0;  // what a depth below the surface is added to: the sea-level
                            // pressure when the depth gauge is calibrated at sea level
  double atm_per_setpoint_unit = 1.0;  // setpoints in bar or atm
};

DivePressures dive_pressures(const DivePlan& plan, const PlannerSettings& settings);

// The ambient pressure at a depth, in depth units; the surface pressure at 0.
double ambient_pressure(const DivePressures& pressures, double depth);

// ppO2 in atm of an open-circuit mix at a depth, unrounded (the rows show it
// rounded half up to hundredths).
double open_circuit_ppo2(const DivePressures& pressures, double depth, double f_o2);

// Partial pressures, in atm, of the gas breathed.
struct GasPressures {
  double o2 = 0.0;
  double n2 = 0.0;
  double he = 0.0;
};

// What a row breathes at a depth: its mix on open circuit; on the loop the
// setpoint where the loop can hold it, oxygen alone where the setpoint is
// above the ambient pressure, the diluent alone where the diluent already
// gives more oxygen than the setpoint.
GasPressures breathed_gas(const DivePressures& pressures, const ScheduleRow& row, double depth);

// g/l: the partial pressures times the gases' densities at 0 degrees C and
// 1 atm.
double gas_density(const GasPressures& gas);

}  // namespace brennic
