#include "plan/deco_gases.h"

#include <cmath>
#include <limits>

#include "plan/line_fields.h"
#include "plan/plan_builder.h"
#include "plan/pressure_units.h"

namespace brennic {
namespace {

constexpr double kSwitchDepthTolerance = 0.01;
constexpr double kRichMix = 0.45;
constexpr double kMidMix = 0.28;

int compare_deepest_first(const DecoGas& a, const DecoGas& b) {
  const double difference = b.switch_depth - a.switch_depth;
  if (std::fabs(difference) < kSwitchDepthTolerance) return 0;
  return difference > 0.0 ? 1 : -1;
}

}  // namespace

double max_ppo2_for(double f_o2, const PlannerSettings& settings) {
  if (f_o2 >= kRichMix) return settings.max_ppo2_rich;
  if (f_o2 >= kMidMix) return settings.max_ppo2_mid;
  return settings.max_ppo2_lean;
}

double switch_surface_pressure(const PlannerSettings& settings) {
  const bool metric = settings.metric != 0;
  const double atm = units_per_atm(metric, settings.water_type == 1);
  const bool at_elevation = settings.dive_elevation > 0 && settings.gauge_at_elevation == 1;
  return surface_pressure(at_elevation ? settings.dive_elevation : 0.0, metric, atm);
}

double switch_depth_of(const std::string& line, double f_o2, const PlannerSettings& settings,
                       double surface_pressure) {
  if (f_o2 == 1.0) return settings.max_depth_o2;
  if (line_int(line, kFieldSwitchDepth) > 0) return line_number(line, kFieldSwitchDepth);
  if (f_o2 == 0.0) return std::numeric_limits<double>::infinity();
  const double atm = units_per_atm(settings.metric != 0, settings.water_type == 1);
  const double s = settings.stop_step;
  return std::trunc((max_ppo2_for(f_o2, settings) / f_o2 * atm - surface_pressure) / s) * s;
}

void order_deco_gases(DecoGasList& gases) {
  list_sort_stable(gases, compare_deepest_first);
  for (int i = 0; i < gases.count; ++i) {
    gases[i].until_depth = i + 1 < gases.count ? gases[i + 1].switch_depth : 0.0;
  }
}

int gas_in_force(const DecoGasList& gases, double depth) {
  int found = -1;
  for (int i = 0; i < gases.count; ++i) {
    if (gases[i].until_depth < depth && depth <= gases[i].switch_depth) found = i;
  }
  return found;
}

}  // namespace brennic
