#pragma once

#include <string>
#include <vector>

#include "contingency/contingency_calculator.h"
#include "support/plan_calculation.h"

namespace brennic::testing {

inline ContingencyInput contingency_input(const PlanLines& lines, ContingencySettings contingency = {}) {
  return {lines.page, lines.settings, lines.rate_lines, lines.carried_in, contingency};
}

// The scenario's lines and settings calculated alone, as a diver typing them would.
inline CalculatedPlan calculated_alone(const Scenario& scenario, const PlanLines& planned) {
  PlanLines lines = planned;
  lines.page = scenario.page;
  lines.settings = scenario.settings;
  return calculate_lines(lines);
}

inline const ScenarioResult* find_scenario(const ContingencySet& set, ScenarioKind kind) {
  for (const ScenarioResult& scenario : set.scenarios) {
    if (scenario.scenario.kind == kind) return &scenario;
  }
  return nullptr;
}

inline double run_time(const ScenarioResult& scenario) { return scenario.outcome.schedule.rows.back().run_time; }

}  // namespace brennic::testing
