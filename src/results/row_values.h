#pragma once

#include <string>

#include "results/breathed_gas.h"

namespace brennic {

class DecoEngine;

// Mix text of a row: the diluent as entered while breathing closed circuit,
// else the gas breathed.
std::string format_mix(const DecoEngine& engine, const BreathedGas& gas, int current_mix);

// Value of the ppO2 (closed circuit: setpoint) column.
double row_ppo2(const DecoEngine& engine, double depth, const BreathedGas& gas);

// Equivalent narcotic depth in whole depth units, never negative.
long long equivalent_narcotic_depth(const DecoEngine& engine, double depth, const BreathedGas& gas);

}  // namespace brennic
