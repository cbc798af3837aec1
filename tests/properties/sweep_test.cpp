#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "support/plan_calculation.h"

namespace brennic::testing {
namespace {

struct SweepPlan {
  const char* name;
  const char* depth;
  const char* mix;
  std::vector<std::string> decos;
  bool metric;
};

const SweepPlan kPlans[] = {
    {"air_100ft", "100", "21", {}, false},
    {"trimix_150ft", "150", "18/35", {"50", "100"}, false},
    {"trimix_250ft", "250", "12/60", {"21/35", "50", "100"}, false},
    {"trimix_60m", "60", "15/50", {"50", "100"}, true},
};

// Total run time of the plan, or NaN when it cannot be planned.
double total_run_time(const SweepPlan& sweep, int minutes, int model, int conservatism) {
  PlanLines lines = open_circuit_lines(
      {std::string(sweep.depth) + ", " + std::to_string(minutes) + ", " + sweep.mix}, sweep.decos);
  PlannerSettings& settings = lines.settings;
  settings.model = model;
  settings.conservatism = conservatism;
  if (sweep.metric) {
    settings.depth_unit = settings.metric = 1;
    settings.stop_step = settings.last_stop_oc = 3;
    settings.max_depth_o2 = 6;
    lines.rate_lines = RateLines{{"150-0, 9"}, {"0-150, 18"}};
  }
  const CalculatedPlan dive = calculate_lines(lines);
  if (!dive.ok()) return NAN;
  return dive.schedule().rows.back().run_time;
}

// A longer dive or a more conservative setting never gives a shorter schedule.
TEST(Sweep, TotalRunTimeGrowsWithBottomTimeAndConservatism) {
  for (const SweepPlan& sweep : kPlans) {
    for (int model = 0; model <= 2; ++model) {
      for (int conservatism = 0; conservatism <= 5; ++conservatism) {
        double previous = 0.0;
        for (int minutes = 10; minutes <= 120; minutes += 10) {
          const double total = total_run_time(sweep, minutes, model, conservatism);
          ASSERT_FALSE(std::isnan(total)) << sweep.name << " " << minutes << " min";
          EXPECT_GE(total, previous) << sweep.name << " model " << model << " +" << conservatism
                                     << " at " << minutes << " min";
          previous = total;
        }
      }
      for (int minutes : {20, 40, 60}) {
        double previous = 0.0;
        for (int conservatism = 0; conservatism <= 5; ++conservatism) {
          const double total = total_run_time(sweep, minutes, model, conservatism);
          EXPECT_GE(total, previous) << sweep.name << " model " << model << " +" << conservatism
                                     << " at " << minutes << " min";
          previous = total;
        }
      }
    }
  }
}

}  // namespace
}  // namespace brennic::testing
