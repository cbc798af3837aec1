#pragma once

#include "engine/model/internal_only.h"

#include "engine/model/breathed_gas.h"

namespace brennic {

class DecoModel;

// The mix a row shows: the diluent as entered while on the loop, else the gas breathed.
struct ShownMix {
  double f_o2 = 0.0;
  double f_he = 0.0;
};
ShownMix shown_mix(const DecoModel& model, const BreathedGas& gas, int current_mix);

// Value of the ppO2 (closed circuit: setpoint) column.
double row_ppo2(const DecoModel& model, double depth, const BreathedGas& gas);

// Equivalent narcotic depth in whole depth units, never negative.
long long equivalent_narcotic_depth(const DecoModel& model, double depth, const BreathedGas& gas);

}  // namespace brennic
