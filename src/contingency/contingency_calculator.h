#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contingency/contingency_input.h"
#include "contingency/parallel_tasks.h"
#include "engine/calculator.h"
#include "results/gas_plan.h"

namespace brennic {

// A scenario and what came of it: a schedule, or the message its row shows.
struct ScenarioResult {
  Scenario scenario;
  DivePlan plan;                       // as assembled (partly, when refused)
  std::optional<PlanFailure> refused;  // by plan assembly, or the scenario could not be made
  CalcOutcome outcome;                 // the calculation; empty when refused
  GasPlan gas;                         // with a schedule: the check of each mix that has cylinders

  bool ok() const { return !refused && outcome.ok(); }
  // "ERROR" when refused, "Error" when the calculation failed; "" with a schedule.
  std::string caption() const;
  std::string message() const;
  // A mix needs more than its cylinders hold with their reserve.
  bool short_of_gas() const;
};

// The planned dive and its contingencies, planned first, in table order.
struct ContingencySet {
  std::vector<ScenarioResult> scenarios;

  const ScenarioResult& planned() const { return scenarios.front(); }
};

// Calculates contingency sets: scenarios run side by side on up to
// `workers` threads and give exactly what they give one after the other.
// Each scenario of a set has a calculator of its own, kept with the
// scenario's result for the scenario in the same place of the next set:
// their working memory, caches and room for rows serve again, so that a
// set calculated again allocates little and costs what its calculations
// cost. One set at a time: a second thread wanting a set at once needs a
// calculator of its own.
class ContingencyCalculator {
 public:
  explicit ContingencyCalculator(int workers);
  ContingencyCalculator();  // one worker per hardware thread

  // The set, valid until the next calculate.
  const ContingencySet& calculate(const ContingencyInput& input);
  int workers() const { return workers_; }

 private:
  int workers_;
  std::vector<Calculator> calculators_;  // one per place in the set
  ContingencySet set_;
};

// One set on calculators of its own.
ContingencySet calculate_contingencies(const ContingencyInput& input, int workers = hardware_workers());

}  // namespace brennic
