#pragma once

#include <cstdint>

#include "plan/pointer_list.h"
#include "settings_block/planner_settings.h"

namespace brennic {

// A gas of the final ascent: a deco-gas line, or on closed-circuit plans an
// ascent waypoint. In force at depth d when until_depth < d <= switch_depth.
struct DecoGas {
  double switch_depth = 0.0;
  double until_depth = 0.0;
  double setpoint = 0.0;
  double f_o2 = 0.0;
  double f_he = 0.0;
  std::int32_t mix = 0;
};

using DecoGasList = PointerList<DecoGas>;

// The ppO2 limit (atm) of a deco mix by its oxygen fraction: the Deco Stops
// limits for mixes up to 28 %, 28 to 45 % and from 45 % oxygen.
double max_ppo2_for(double f_o2, const PlannerSettings& settings);

// Surface pressure the switch depths are measured from: at the dive
// elevation when the gauge is calibrated there, else at sea level.
double switch_surface_pressure(const PlannerSettings& settings);

// Switch depth of a deco-gas line (cut at its unit) with oxygen fraction
// f_o2: max_depth_o2 for oxygen, else the typed depth when it is a whole
// number above 0, else the deepest whole stop where the ppO2 limit holds.
// A mix without oxygen never reaches its limit: infinite depth.
double switch_depth_of(const std::string& line, double f_o2, const PlannerSettings& settings,
                       double surface_pressure);

// Deepest first (switch depths less than 0.01 apart keep their order); each
// gas is then used until the next gas's switch depth, the last until 0.0.
void order_deco_gases(DecoGasList& gases);

// The last gas in list order in force at `depth`, or -1.
int gas_in_force(const DecoGasList& gases, double depth);

}  // namespace brennic
