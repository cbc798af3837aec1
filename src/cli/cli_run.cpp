#include "cli/cli_run.h"

#include "app/calc_flow.h"
#include "app/frame_notices.h"
#include "cli/cli_inputs.h"
#include "cli/cli_options.h"
#include "cli/compare_run.h"
#include "cli/plan_output.h"
#include "settings/snapshot_file.h"
#include "settings/storage_environment.h"
#include "settings/write_target.h"

namespace brennic {

namespace {

struct Inputs {
  PlannerSettings settings;
  ModelChoice model;
  RateLines rate_lines;
  TissueSnapshot tissue_in{};
  PlanPage page;
};

// "-" or a whole number.
bool interval_part(const std::string& text) {
  return text == "-" || (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos);
}

// Splits "D:H:M" into the three surface-interval texts.
bool read_surface_interval(const std::string& text, PlanPage& page) {
  const std::size_t first = text.find(':');
  const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
  if (second == std::string::npos || text.find(':', second + 1) != std::string::npos) return false;
  page.si_days = text.substr(0, first);
  page.si_hours = text.substr(first + 1, second - first - 1);
  page.si_minutes = text.substr(second + 1);
  return interval_part(page.si_days) && interval_part(page.si_hours) && interval_part(page.si_minutes);
}

// The state before the dive: --tissue-in, else the stored tissue file. A
// file named but not usable is refused, never taken for a first dive.
std::string read_tissue_in(const CliOptions& o, StoredData* stored, TissueSnapshot& tissue_in) {
  if (!o.tissue_in.empty()) {
    const SnapshotFileRead read = read_snapshot_file(o.tissue_in, tissue_in);
    if (read.state == SnapshotFileState::loaded) return {};
    return "--tissue-in " + o.tissue_in + " " + read.problem;
  }
  if (stored == nullptr) return {};
  const SnapshotFileRead read = stored->read_tissue_file(tissue_in);
  if (read.state != SnapshotFileState::refused) return {};
  return read.problem +
         ".\nRestore it, plan from another snapshot with --tissue-in, or move it aside to plan a "
         "first dive";
}

// --tissue-out may name a new or regular file, or a link to one.
std::string check_tissue_out(const CliOptions& o) {
  if (o.tissue_out.empty()) return {};
  std::string problem;
  write_target(o.tissue_out, problem);
  return problem.empty() ? problem : "--tissue-out: " + problem;
}

// Settings, rate lines, snapshot and page: from the store unless --defaults.
// Stored settings that cannot be used are announced as the window does.
std::string gather_inputs(const CliOptions& o, StoredData* stored, Inputs& in, std::vector<std::string>& notes,
                          std::ostream& err) {
  if (stored != nullptr && !stored->load_settings(in.settings, in.rate_lines)) {
    err << "brennic-cli: " << settings_missing_notice().text << '\n';
  }
  if (stored != nullptr) in.model = stored->load_model_choice();
  in.page.variant = o.ccr ? PlanVariant::closed_circuit : PlanVariant::open_circuit;
  std::string problem = apply_cli_inputs(o.inputs, in.settings, in.rate_lines, in.page, notes);
  if (problem.empty()) problem = apply_model_options(o.models, in.settings, in.model);
  if (problem.empty()) problem = read_tissue_in(o, stored, in.tissue_in);
  if (problem.empty()) problem = check_tissue_out(o);
  if (!problem.empty()) return problem;
  if (!read_surface_interval(o.si, in.page)) {
    return "--si expects D:H:M, each a whole number or \"-\", got \"" + o.si + "\"";
  }
  return {};
}

}  // namespace

int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
            StoredDataFactory open_stored) {
  CliOptions options;
  std::string help;
  std::string problem;
  switch (parse_cli_options(argc, argv, options, help, problem)) {
    case ParseOutcome::help_shown:
      out << help;
      return kExitSchedule;
    case ParseOutcome::usage_error:
      err << "brennic-cli: " << problem << "\nRun with --help for the options.\n";
      return kExitUsage;
    case ParseOutcome::run:
      break;
  }
  std::unique_ptr<StoredData> stored;
  if (!options.defaults) {
    problem = storage_problem();
    if (!problem.empty()) {
      err << "brennic-cli: " << problem << " Or plan with --defaults.\n";
      return kExitUsage;
    }
    stored = open_stored(problem);
    if (!stored) {
      err << "brennic-cli: " << problem << '\n';
      return kExitPlanFailed;
    }
  }
  if (options.log && options.levels.empty() && !options.save) {
    out << stored->read_log();
    return kExitSchedule;
  }
  Inputs in;
  std::vector<std::string> notes;
  problem = gather_inputs(options, stored.get(), in, notes, err);
  if (!problem.empty()) {
    err << "brennic-cli: " << problem << "\nRun with --help for the options.\n";
    return kExitUsage;
  }
  for (const std::string& note : notes) err << "brennic-cli: note: " << note << '\n';
  if (!options.models.compare.empty()) {
    return run_compare(options, {in.settings, in.model, in.rate_lines, in.page, in.tissue_in}, out, err);
  }

  CliResult result;
  DivePlan plan;
  CalcState state;
  Calculator calculator;
  CalcOutcome outcome;
  const auto failure = run_calc({.state = state,
                                 .calculator = calculator,
                                 .plan = plan,
                                 .settings = in.settings,
                                 .model = in.model,
                                 .rate_lines = in.rate_lines,
                                 .page = in.page,
                                 .tissue_in = in.tissue_in,
                                 .outcome = outcome});
  result.ok = !failure;
  if (failure) {
    result.caption = failure->caption;
    result.message = failure->text;
  }
  result.plan = &plan;
  // A refused plan was never calculated.
  if (state.plan_calculated || outcome.failure) result.outcome = &outcome;
  result.metric = in.settings.metric != 0;
  result.min_stop_index = in.settings.min_stop_index;
  result.with_report = options.report;

  std::string snapshot_problem;
  if (result.ok && !options.tissue_out.empty()) {
    snapshot_problem = write_snapshot_file(options.tissue_out, outcome.schedule.carried_out);
  }
  bool save_failed = false;
  if (options.save) {
    const SaveResult saved =
        stored->save({state, in.settings, in.rate_lines, in.tissue_in, outcome.schedule.carried_out, &in.model});
    result.save_message = saved.message;
    save_failed = saved.failed;
  }
  if (options.log) result.log = stored->read_log();

  if (options.json) {
    print_json(out, result);
  } else {
    print_text(out, result);
    if (!result.ok) err << result.caption << ": " << result.message << '\n';
  }
  if (!result.ok) return kExitPlanFailed;
  if (!snapshot_problem.empty()) {
    err << "brennic-cli: the snapshot was not written to " << options.tissue_out << ": " << snapshot_problem
        << '\n';
  }
  if (save_failed) err << "brennic-cli: --save did not store everything: " << result.save_message->text << '\n';
  return snapshot_problem.empty() && !save_failed ? kExitSchedule : kExitNotStored;
}

}  // namespace brennic
