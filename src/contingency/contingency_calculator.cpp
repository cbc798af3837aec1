#include "contingency/contingency_calculator.h"

#include <algorithm>

#include "contingency/parallel_tasks.h"

namespace brennic {
namespace {

void calculate_scenario(Calculator& calculator, const ContingencyInput& input, ScenarioResult& result) {
  const Scenario& scenario = result.scenario;
  if (scenario.not_made) {
    result.refused = scenario.not_made;
    return;
  }
  PlanFailure failure;
  if (!build_plan(result.plan, scenario.page, scenario.settings, input.rate_lines, failure)) {
    result.refused = failure;
    return;
  }
  calculator.calculate(result.plan, scenario.settings, input.carried_in, result.outcome);
}

}  // namespace

std::string ScenarioResult::caption() const {
  if (refused) return refused->caption;
  return outcome.failure ? "Error" : "";
}

std::string ScenarioResult::message() const {
  if (refused) return refused->text;
  return outcome.failure ? outcome.failure->text : std::string();
}

ContingencyCalculator::ContingencyCalculator(int workers)
    : calculators_(static_cast<std::size_t>(std::max(workers, 1))) {}

ContingencyCalculator::ContingencyCalculator() : ContingencyCalculator(hardware_workers()) {}

ContingencySet ContingencyCalculator::calculate(const ContingencyInput& input) {
  ContingencySet set;
  for (Scenario& scenario : contingency_scenarios(input)) {
    set.scenarios.push_back(ScenarioResult{std::move(scenario), {}, std::nullopt, {}});
  }
  run_tasks(set.scenarios.size(), workers(), [&](int worker, std::size_t index) {
    calculate_scenario(calculators_[static_cast<std::size_t>(worker)], input, set.scenarios[index]);
  });
  return set;
}

ContingencySet calculate_contingencies(const ContingencyInput& input, int workers) {
  ContingencyCalculator calculator(workers);
  return calculator.calculate(input);
}

}  // namespace brennic
