#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "app/message_box.h"
#include "engine/calculator.h"
#include "plan/dive_plan.h"

namespace brennic {

struct ContingencySet;

// What one run of the command line produced, for printing.
struct CliResult {
  bool ok = false;
  std::string caption;  // "", "ERROR" (plan refused) or "Error" (calculation failed)
  std::string message;
  const DivePlan* plan = nullptr;
  // The calculation; none when the plan was refused. After a failure it
  // holds what was worked out before it.
  const CalcOutcome* outcome = nullptr;
  bool metric = false;
  int min_stop_index = 0;
  bool with_report = false;
  std::optional<MessageBoxText> save_message;
  std::optional<std::string> log;
  // --contingency: the planned dive's contingency set, printed as its table
  // after the schedule, or as the JSON array of all scenarios.
  const ContingencySet* contingencies = nullptr;
};

// The Dive Plan table as aligned text, then the report when asked for and
// the contingency table.
void print_text(std::ostream& out, const CliResult& result);

// One JSON object (with contingencies, an array of them); every double
// reads back to the same bits.
void print_json(std::ostream& out, const CliResult& result);

}  // namespace brennic
