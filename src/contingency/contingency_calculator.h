#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contingency/contingency_input.h"
#include "contingency/parallel_tasks.h"
#include "engine/calculator.h"

namespace brennic {

// A scenario and what came of it: a schedule, or the message its row shows.
struct ScenarioResult {
  Scenario scenario;
  DivePlan plan;                       // as assembled (partly, when refused)
  std::optional<PlanFailure> refused;  // by plan assembly, or the scenario could not be made
  CalcOutcome outcome;                 // the calculation; empty when refused

  bool ok() const { return !refused && outcome.ok(); }
  // "ERROR" when refused, "Error" when the calculation failed; "" with a schedule.
  std::string caption() const;
  std::string message() const;
};

// The planned dive and its contingencies, planned first, in table order.
struct ContingencySet {
  std::vector<ScenarioResult> scenarios;

  const ScenarioResult& planned() const { return scenarios.front(); }
};

// Calculates contingency sets, each scenario on a calculator of its own
// worker: scenarios run side by side on up to `workers` threads and give
// exactly what they give one after the other. Keeps its calculators (and
// their working memory) from one set to the next, so it calculates one set
// at a time: a second thread wanting a set at once needs its own.
class ContingencyCalculator {
 public:
  explicit ContingencyCalculator(int workers);
  ContingencyCalculator();  // one worker per hardware thread

  ContingencySet calculate(const ContingencyInput& input);
  int workers() const { return static_cast<int>(calculators_.size()); }

 private:
  std::vector<Calculator> calculators_;
};

// One set on calculators of its own.
ContingencySet calculate_contingencies(const ContingencyInput& input, int workers = hardware_workers());

}  // namespace brennic
