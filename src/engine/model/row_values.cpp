#include "engine/model/row_values.h"

#include "engine/model/deco_model.h"
#include "engine/model/physical_constants.h"
#include "plan/number_ops.h"

namespace brennic {

ShownMix shown_mix(const DecoModel& model, const BreathedGas& gas, int current_mix) {
  if (model.state.pass.ccr_active && model.plan() != nullptr) {
    const PlanMix& diluent = model.plan()->mixes[static_cast<std::size_t>(current_mix - 1)];
    return {diluent.f_o2, diluent.f_he};
  }
  return {gas.o2, gas.he};
}

double row_ppo2(const DecoModel& model, double depth, const BreathedGas& gas) {
  const WorkingState& state = model.state;
  if (state.pass.ccr_active) {
    const double s = state.pass.setpoint;
    const double s_atm = model.settings.setpoint_in_bar ? s * kAtmPerBar : s;
    return s_atm - 0.01 > gas.ppo2 ? gas.ppo2 : s;
  }
  const double ambient = (state.altitude_offset + state.barometric_pressure) + depth;
  const double p = ambient * gas.o2 / model.constants.units_per_atm;
  return static_cast<double>(round_half_up(p * 100)) * 0.01;
}

long long equivalent_narcotic_depth(const DecoModel& model, double depth, const BreathedGas& gas) {
  const WorkingState& state = model.state;
  const double units = model.constants.units_per_atm;
  const double ambient = (state.altitude_offset + state.barometric_pressure) + depth;
  double e;
  if (model.settings.narcotic_o2 && gas.he > 0) {
    e = ambient * (gas.n2 + gas.o2) - units;
  } else {
    e = ambient * (gas.n2 * 1.2658227848101264) - units;
  }
  const long long whole = truncate_whole(e);
  return whole < 0 ? 0 : whole;
}

}  // namespace brennic
