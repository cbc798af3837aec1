#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/calc_state.h"
#include "app/message_box.h"
#include "engine/calculator.h"
#include "plan/dive_plan.h"
#include "results/gas_plan.h"
#include "results/plan_warnings.h"
#include "settings_block/planner_settings.h"
#include "settings_block/warning_limits.h"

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
  std::vector<PlanWarning> warnings;  // of a schedule made, the gas check's among them
  // The gas check of the mixes with cylinders; none when no cylinders were
  // given or there is no schedule.
  std::optional<GasPlan> gas;
  std::optional<MessageBoxText> save_message;
  std::optional<std::string> log;
  // --contingency: the planned dive's contingency set, printed as its table
  // after the schedule, or as the JSON array of all scenarios.
  const ContingencySet* contingencies = nullptr;
  // The limits the warnings were read against, for the scenarios' own.
  WarningLimits limits;
};

// The Dive Plan table as aligned text, then the report when asked for, the
// warnings, then the contingency table.
void print_text(std::ostream& out, const CliResult& result);

// The rows as CSV on `out`; a refusal or failure, and a save's message, on `err`.
void print_csv(std::ostream& out, std::ostream& err, const CliResult& result);

// One JSON object (with contingencies, an array of them); every double
// reads back to the same bits.
void print_json(std::ostream& out, const CliResult& result);

// The same object on one line, "index" first: one line of a batch's output.
std::string batch_result_line(std::size_t index, const CliResult& result);

// A batch line that is not a plan: {"index": ..., "ok": false, "message": ...}.
std::string batch_problem_line(std::size_t index, const std::string& message);

// What one Calc gave (the box when the plan was refused or the calculation
// failed), for printing.
CliResult calc_result(const std::optional<MessageBoxText>& failure, const CalcState& state, const DivePlan& plan,
                      const CalcOutcome& outcome, const PlannerSettings& settings);

}  // namespace brennic
