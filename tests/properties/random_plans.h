#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "plan/plan_builder.h"

namespace brennic::testing {

// A plan as a diver might enter it, with the settings it is planned under.
struct RandomPlan {
  PlanPage page;
  PlannerSettings settings;
  RateLines rate_lines;
  std::string description;
};

// Realistic random plans: open circuit or rebreather, feet or metres, one to
// three levels, up to three deco gases, any model and stop option.
class RandomPlanSource {
 public:
  explicit RandomPlanSource(std::uint32_t seed) : rng_(seed) {}
  RandomPlan next();

 private:
  int pick(int lowest, int highest);  // uniform whole number, both ends included
  bool chance(int percent);
  std::string bottom_mix(double depth_atm);
  PlannerSettings random_settings(bool metric);

  std::mt19937 rng_;
};

}  // namespace brennic::testing
