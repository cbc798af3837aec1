#include "random_plans.h"

#include <algorithm>

namespace brennic::testing {

int RandomPlanSource::pick(int lowest, int highest) {
  const std::uint32_t span = static_cast<std::uint32_t>(highest - lowest + 1);
  return lowest + static_cast<int>(rng_() % span);
}

bool RandomPlanSource::chance(int percent) { return pick(1, 100) <= percent; }

// A breathable mix for the depth: ppO2 at most about 1.4, some helium when deep.
std::string RandomPlanSource::bottom_mix(double depth_atm) {
  const int max_o2 = std::clamp(static_cast<int>(140 / depth_atm), 8, 36);
  const int o2 = pick(std::min(10, max_o2), max_o2);
  const int he = depth_atm > 4.0 ? pick(0, std::min(70, 100 - o2)) : (chance(30) ? pick(0, 30) : 0);
  return he > 0 ? std::to_string(o2) + "/" + std::to_string(he) : std::to_string(o2);
}

PlannerSettings RandomPlanSource::random_settings(bool metric) {
  PlannerSettings s;
  s.depth_unit = metric ? 1 : 0;
  s.metric = metric ? 1 : 0;
  s.model = pick(0, 2);
  s.conservatism = pick(0, 5);
  s.min_stop_index = chance(70) ? 0 : pick(1, 3);
  s.water_type = chance(20) ? 1 : 0;
  if (metric) {
    s.stop_step = 3;
    s.last_stop_oc = chance(70) ? 3 : 6;
    s.last_stop_ccr = s.last_stop_oc;
    s.max_depth_o2 = 6;
  } else {
    s.last_stop_oc = chance(70) ? 10 : 20;
    s.last_stop_ccr = s.last_stop_oc;
  }
  s.double_step_deep = chance(15) ? 1 : 0;
  s.half_stop_deep = !s.double_step_deep && chance(15) ? 1 : 0;
  s.extend_switch_stops = chance(20) ? 1 : 0;
  s.o2_window = s.extend_switch_stops && chance(50) ? 1 : 0;
  s.all_mix_changes = s.extend_switch_stops && chance(50) ? 1 : 0;
  s.add_switch_time = s.extend_switch_stops && chance(50) ? 1 : 0;
  s.accelerate_stops = chance(15) ? 1 : 0;
  s.accel_mix_high = s.accel_mix_mid = s.accel_mix_low = s.accelerate_stops;
  s.narcotic_o2 = chance(30) ? 1 : 0;
  if (chance(10)) {
    s.dive_elevation = metric ? pick(1, 15) * 200 : pick(1, 20) * 500;
    s.gauge_at_elevation = chance(50) ? 1 : 0;
    s.ascended_from = chance(50) ? 0 : s.dive_elevation / 2;
    s.average_elevation = chance(30) ? s.dive_elevation : 0;
  }
  return s;
}

RandomPlan RandomPlanSource::next() {
  RandomPlan plan;
  const bool metric = chance(50);
  const bool ccr = chance(20);
  plan.settings = random_settings(metric);
  if (metric) {
    plan.rate_lines.ascent_lines = {"150-0, 9"};
    plan.rate_lines.descent_lines = {"0-150, 18"};
  }
  plan.page.variant = ccr ? PlanVariant::closed_circuit : PlanVariant::open_circuit;
  const double per_atm = metric ? 10.0 : 33.0;
  const int levels = pick(1, 3);
  int depth = metric ? pick(2, 40) * 3 : pick(3, 40) * 10;  // up to 120 m / 400 ft
  for (int i = 0; i < levels; ++i) {
    const std::string mix = bottom_mix(depth / per_atm + 1.0);
    std::string line = std::to_string(depth) + ", " + std::to_string(pick(5, 60)) + ", " + mix;
    if (ccr) line += ", " + std::string(chance(80) ? "1.30" : "1.00");
    plan.page.level_lines.push_back(line);
    depth = std::max(metric ? 6 : 20, depth - (metric ? pick(1, 10) * 3 : pick(1, 10) * 10));
  }
  if (ccr && chance(40)) {
    plan.page.level_lines.push_back(std::to_string(depth) + ", -, 21/35, OC");
  }
  const char* gases[] = {"21/35", "32", "50", "50/20", "80", "100"};
  for (int i = pick(0, 3); i > 0; --i) plan.page.deco_lines.push_back(gases[pick(0, 5)]);
  if (chance(10)) {
    plan.page.si_days = "0";
    plan.page.si_hours = std::to_string(pick(0, 6));
    plan.page.si_minutes = std::to_string(pick(0, 59));
  }
  for (const std::string& line : plan.page.level_lines) plan.description += "[" + line + "] ";
  for (const std::string& line : plan.page.deco_lines) plan.description += "deco " + line + " ";
  plan.description += (metric ? "metric " : "feet ") + std::string(ccr ? "ccr " : "oc ") +
                      "model " + std::to_string(plan.settings.model) + " +" +
                      std::to_string(plan.settings.conservatism) + " min_stop " +
                      std::to_string(plan.settings.min_stop_index) + " step " +
                      std::to_string(plan.settings.stop_step) + " last " +
                      std::to_string(plan.settings.last_stop_oc) +
                      (plan.settings.double_step_deep ? " double_step" : "") +
                      (plan.settings.half_stop_deep ? " half_stop" : "") +
                      (plan.settings.extend_switch_stops ? " extend" : "") +
                      (plan.settings.accelerate_stops ? " accel" : "") +
                      (plan.settings.dive_elevation ? " elevation " + std::to_string(plan.settings.dive_elevation) : "");
  return plan;
}

}  // namespace brennic::testing
