#pragma once

#include <array>
#include <ostream>
#include <string>

#include "cli/cli_options.h"
#include "cli/stored_data.h"
#include "contingency/contingency_calculator.h"
#include "plan/plan_document.h"
#include "results/comparison_table.h"
#include "results/plan_warnings.h"
#include "settings_block/model_choice.h"

namespace CLI {
class App;
}

namespace brennic {

// --pdf FILE, --profile FILE.svg|FILE.png and --paper A4|Letter.
void describe_export_options(CLI::App& app, CliOptions& options);

// --pdf and --profile name a new or regular file (or a link to one): empty,
// or the problem.
std::string check_export_targets(const CliOptions& options);

// What the exports are made from: the plan as calculated and its results.
struct ExportSource {
  const PlanDocument& plan;
  const ModelChoice& model;
  const Schedule& schedule;
  const std::vector<PlanWarning>& warnings;
  const ContingencySet* contingencies;  // null: calculated here for the slate
  const TissueSnapshot& tissue_in;
  StoredData* stored;                   // null with --defaults
  // --compare: the plan under two models for the slate's page of the
  // comparison; a side without a schedule has what stopped it.
  const std::array<ComparedSchedule, 2>* comparison = nullptr;
  std::array<std::string, 2> comparison_failures{};
};

// Writes what --pdf and --profile ask for (export/write_exports.h); false
// when a file was not written.
using ExportWriter = bool (*)(const CliOptions& options, const ExportSource& source, std::ostream& err);

// The command line gives --pdf or --profile: brennic-cli hands it over to
// brennic-cli-export, which draws them.
bool wants_exports(int argc, const char* const* argv);

}  // namespace brennic
