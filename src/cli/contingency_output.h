#pragma once

#include <ostream>

#include "cli/plan_output.h"
#include "contingency/contingency_calculator.h"

namespace brennic {

// The contingency table as aligned text, headings first; a scenario
// without a schedule shows its name and message.
void print_contingency_table(std::ostream& out, const ContingencySet& set);

// One JSON array, planned first: each scenario is an object "scenario"
// (name, kind, its level and deco-gas lines, its breathing rates) followed
// by the fields of a result of those lines calculated alone. The planned
// element is `planned`, the run's own result, with its save and log.
void print_contingency_json(std::ostream& out, const CliResult& planned, const ContingencySet& set);

// What print_json prints for a scenario calculated alone.
CliResult scenario_cli_result(const ScenarioResult& scenario, const WarningLimits& limits);

}  // namespace brennic
