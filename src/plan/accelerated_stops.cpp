#include "plan/accelerated_stops.h"

#include "plan/line_fields.h"

namespace brennic {
namespace {

// One class of mixes whose last two stops may be shortened.
struct AccelClass {
  bool enabled = false;
  bool taken = false;
  double* deep = nullptr;
  double* shallow = nullptr;
};

bool is_high_mix(const DecoGas& gas) { return 0.499 < gas.f_o2 && gas.f_o2 < 0.751 && gas.f_he > 0.249; }
bool is_mid_mix(const DecoGas& gas) { return 0.279 < gas.f_o2 && gas.f_o2 < 0.451 && gas.f_he > 0.249; }
bool is_low_mix(const DecoGas& gas) { return gas.f_o2 <= 0.279 && gas.f_he > 0.249; }

void take_first(AccelClass& accel, const DecoGas& gas, double stop_step) {
  if (!accel.enabled || accel.taken) return;
  *accel.deep = gas.until_depth + 2.0 * stop_step;
  *accel.shallow = gas.until_depth + stop_step;
  accel.taken = true;
}

// The bottom mix goes in front: it is breathed down to the first deco gas.
void insert_bottom_mix(PlanWork& work) {
  const std::string& last_line = work.level_lines.back();
  DecoGas bottom;
  bottom.switch_depth = line_number(last_line, kFieldDepth);
  bottom.until_depth = work.deco_gases.count > 0 ? work.deco_gases[0].switch_depth : 0.0;
  bottom.f_o2 = line_number(last_line, kFieldO2) * 0.01;
  bottom.f_he = line_number(last_line, kFieldHe) * 0.01;
  list_insert(work.deco_gases, 0, bottom);  // a full list keeps its gases
}

}  // namespace

void add_accelerated_stops(PlanWork& work, const PlannerSettings& settings, DivePlan& plan) {
  if (!settings.accelerate_stops || work.closed_circuit) return;
  if (plan.mixes[static_cast<std::size_t>(plan.mix_count - 1)].f_o2 != 1.0) return;
  AcceleratedStops& stops = plan.accel_stops.emplace();
  stops.stop_step = settings.stop_step;
  insert_bottom_mix(work);
  AccelClass high{settings.accel_mix_high != 0, false, &stops.high_deep, &stops.high_shallow};
  AccelClass mid{settings.accel_mix_mid != 0, false, &stops.mid_deep, &stops.mid_shallow};
  AccelClass low{settings.accel_mix_low != 0, false, &stops.low_deep, &stops.low_shallow};
  for (const DecoGas& gas : work.deco_gases) {
    if (is_high_mix(gas)) take_first(high, gas, stops.stop_step);
    if (is_mid_mix(gas)) take_first(mid, gas, stops.stop_step);
    if (is_low_mix(gas)) take_first(low, gas, stops.stop_step);
  }
}

}  // namespace brennic
