#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

#include "support/plan_calculation.h"
#include "support/same_schedule.h"

namespace brennic::testing {
namespace {

// Plans that use every part of the engine: trimix with deco gases, a
// rebreather with bail-out, a repetitive dive at altitude, one-second stops.
std::vector<PlanLines> varied_plans() {
  std::vector<PlanLines> plans;
  plans.push_back(open_circuit_lines({"150, 20, 18/35"}, {"50", "100"}));
  plans.push_back(closed_circuit_lines({"200, 30, 10/50, 1.30", "200, -, 10/50, OC"}, {"21/35", "50"}));
  PlanLines altitude = open_circuit_lines({"100, 25, 21", "60, 10, 21"}, {"50"});
  altitude.settings.dive_elevation = 5000;
  altitude.settings.model = 2;
  plans.push_back(altitude);
  PlanLines seconds = open_circuit_lines({"250, 20, 12/60"}, {"21/35", "50", "100"});
  seconds.settings.min_stop_index = 3;
  plans.push_back(seconds);
  return plans;
}

// Two calculators on two threads at the same time give what they give one
// after the other: nothing mutable is shared between them.
TEST(TwoThreads, CalculationsSideBySideAreTheCalculationsOneAfterTheOther) {
  const std::vector<PlanLines> plans = varied_plans();
  std::vector<CalculatedPlan> alone;
  for (const PlanLines& plan : plans) {
    alone.push_back(calculate_lines(plan));
    ASSERT_TRUE(alone.back().ok()) << alone.back().message();
  }
  constexpr int kRounds = 8;
  // Each thread goes through the plans in its own order, on its own calculator.
  auto work = [&](int thread, std::latch& start, std::vector<CalculatedPlan>& results) {
    Calculator calculator;
    start.arrive_and_wait();
    for (int round = 0; round < kRounds; ++round) {
      for (std::size_t i = 0; i < plans.size(); ++i) {
        const std::size_t k = thread == 0 ? i : plans.size() - 1 - i;
        results.push_back(calculate_lines(plans[k], &calculator));
      }
    }
  };
  std::latch start(2);
  std::vector<CalculatedPlan> first;
  std::vector<CalculatedPlan> second;
  std::thread one(work, 0, std::ref(start), std::ref(first));
  std::thread two(work, 1, std::ref(start), std::ref(second));
  one.join();
  two.join();
  ASSERT_EQ(first.size(), plans.size() * kRounds);
  ASSERT_EQ(second.size(), plans.size() * kRounds);
  for (std::size_t n = 0; n < first.size(); ++n) {
    const std::size_t i = n % plans.size();
    EXPECT_TRUE(same_schedule(first[n].schedule(), alone[i].schedule())) << "plan " << i;
    EXPECT_TRUE(same_schedule(second[n].schedule(), alone[plans.size() - 1 - i].schedule()))
        << "plan " << plans.size() - 1 - i;
  }
}

}  // namespace
}  // namespace brennic::testing
