#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "plan/plan_document.h"
#include "plan/unit_change.h"

namespace brennic::testing {

// Realistic plans made up from a seed: open and closed circuit, feet and
// metres, one to three levels on air, nitrox or trimix, up to three deco
// gases, all three models and every conservatism, now and then a dive at
// altitude, short stops or a plan the planner refuses. Cheap to calculate:
// moderate depths and times, one-second stops only now and then.
class PlanGenerator {
 public:
  explicit PlanGenerator(unsigned seed) : random_(seed) {}

  PlanDocument next() {
    PlanDocument plan;
    const bool metric = chance(0.5);
    if (metric) {
      change_depth_unit(1, plan.settings, plan.rate_lines);
      plan.rate_lines.descent_lines = {"0-150, 18"};
    }
    plan.page.variant = chance(0.2) ? PlanVariant::closed_circuit : PlanVariant::open_circuit;
    const bool ccr = plan.page.variant == PlanVariant::closed_circuit;
    const double unit = metric ? 1.0 : 3.28;  // feet per metre, near enough for made-up depths
    const int deepest = whole(15, 90);
    const int levels = whole(1, 3);
    for (int i = 0; i < levels; ++i) {
      const int depth = static_cast<int>(std::max(deepest - 8 * i, 9) * unit);
      const std::string time = i > 0 && chance(0.3) ? "-" : std::to_string(whole(5, 35));
      std::string line = std::to_string(depth) + ", " + time + ", " + bottom_mix(deepest);
      if (ccr) line += i + 1 == levels && chance(0.3) ? ", OC" : ", 1." + std::to_string(whole(10, 30));
      plan.page.level_lines.push_back(line);
    }
    if (chance(0.03)) {  // refused: no level with a time
      plan.page.variant = PlanVariant::open_circuit;
      plan.page.level_lines = {std::to_string(deepest) + ", -, 21"};
    }
    const char* gases[] = {"21/35", "50", "80", "100"};
    for (const char* gas : gases) {
      if (chance(0.35)) plan.page.deco_lines.push_back(gas);
    }
    plan.settings.model = whole(0, 2);
    plan.settings.conservatism = whole(0, 5);
    plan.settings.min_stop_index = chance(0.05) ? 3 : whole(0, 1);
    if (chance(0.1)) plan.settings.dive_elevation = static_cast<int>(whole(300, 2500) * unit);
    if (chance(0.2)) plan.settings.narcotic_o2 = 1;
    plan.title = "Generated " + std::to_string(++count_);
    return plan;
  }

 private:
  bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p; }
  int whole(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(random_); }

  std::string bottom_mix(int deepest_metres) {
    if (deepest_metres <= 30) return chance(0.5) ? "21" : "32";
    if (deepest_metres <= 60) return chance(0.5) ? "18/45" : "21/35";
    return "10/70";
  }

  std::mt19937 random_;
  int count_ = 0;
};

// Lines of a batch that are not plans, one of each kind.
inline std::vector<std::string> broken_batch_lines() {
  return {
      "{\"brennic_plan\": 1, \"variant\": \"open_circuit\", \"levels\": [\"6O, 25, 18/45\"]}",
      "{\"brennic_plan\": 1, \"variant\": \"open_circuit\", \"levels\": [\"60, 25, 18/45\"], \"tanks\": 2}",
      "{\"brennic_plan\": 1, \"variant\": \"open_circuit\", \"levels\": [\"60, 25, 18/45\"]",
      "",
      "[1, 2, 3]",
  };
}

}  // namespace brennic::testing
