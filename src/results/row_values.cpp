#include "results/row_values.h"

#include "engine/deco_engine.h"
#include "results/number_text.h"
#include "results/schedule_row.h"

namespace brennic {

std::string format_mix(const DecoEngine& engine, const BreathedGas& gas, int current_mix) {
  if (engine.ccr_active && engine.plan() != nullptr) {
    const PlanMix& diluent = engine.plan()->mixes[static_cast<std::size_t>(current_mix - 1)];
    return mix_text(diluent.f_o2, diluent.f_he);
  }
  return mix_text(gas.o2, gas.he);
}

double row_ppo2(const DecoEngine& engine, double depth, const BreathedGas& gas) {
  if (engine.ccr_active) {
    const double s = engine.setpoint;
    const double s_atm = engine.setpoint_in_bar ? s * 0.9869232667160128 : s;
    return s_atm - 0.01 > gas.ppo2 ? gas.ppo2 : s;
  }
  const double ambient = (engine.altitude_offset + engine.barometric_pressure) + depth;
  const double p = ambient * gas.o2 / engine.units_per_atm;
  return static_cast<double>(round_half_up(p * 100)) * 0.01;
}

long long equivalent_narcotic_depth(const DecoEngine& engine, double depth,
                                    const BreathedGas& gas) {
  const double ambient = (engine.altitude_offset + engine.barometric_pressure) + depth;
  double e;
  if (engine.narcotic_o2 && gas.he > 0) {
    e = ambient * (gas.n2 + gas.o2) - engine.units_per_atm;
  } else {
    e = ambient * (gas.n2 * 1.2658227848101264) - engine.units_per_atm;
  }
  const long long whole = truncate_whole(e);
  return whole < 0 ? 0 : whole;
}

}  // namespace brennic
