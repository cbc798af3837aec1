#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "app/message_box.h"
#include "engine/deco_engine.h"
#include "plan/dive_plan.h"

namespace brennic {

// What one run of the command line produced, for printing.
struct CliResult {
  bool ok = false;
  std::string caption;  // "", "ERROR" (plan refused) or "Error" (calculation failed)
  std::string message;
  const DecoEngine* engine = nullptr;
  const DivePlan* plan = nullptr;
  bool metric = false;
  int min_stop_index = 0;
  bool with_report = false;
  std::optional<MessageBoxText> save_message;
  std::optional<std::string> log;
};

// The Dive Plan table as aligned text, then the report when asked for.
void print_text(std::ostream& out, const CliResult& result);

// One JSON object; doubles with 17 significant digits.
void print_json(std::ostream& out, const CliResult& result);

// The report of a successful calculation.
std::string cli_report(const CliResult& result);

}  // namespace brennic
