#include "cli/cli_run.h"

#include "app/calc_flow.h"
#include "cli/cli_inputs.h"
#include "cli/cli_options.h"
#include "cli/plan_output.h"
#include "settings/snapshot_file.h"

namespace brennic {

namespace {

struct Inputs {
  PlannerSettings settings;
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

// Settings, rate lines, snapshot and page: from the store unless --defaults.
std::string gather_inputs(const CliOptions& o, StoredData* stored, Inputs& in, std::vector<std::string>& notes) {
  if (stored != nullptr) stored->load_settings(in.settings, in.rate_lines);
  in.page.variant = o.ccr ? PlanVariant::closed_circuit : PlanVariant::open_circuit;
  std::string problem = apply_cli_inputs(o.inputs, in.settings, in.rate_lines, in.page, notes);
  if (!problem.empty()) return problem;
  if (!o.tissue_in.empty()) {
    read_snapshot_file(o.tissue_in, in.tissue_in);
  } else if (stored != nullptr) {
    stored->read_tissue_file(in.tissue_in);
  }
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
    stored = open_stored(problem);
    if (!stored) {
      err << "brennic-cli: " << problem << '\n';
      return kExitPlanFailed;
    }
  }
  Inputs in;
  std::vector<std::string> notes;
  problem = gather_inputs(options, stored.get(), in, notes);
  if (!problem.empty()) {
    err << "brennic-cli: " << problem << "\nRun with --help for the options.\n";
    return kExitUsage;
  }
  for (const std::string& note : notes) err << "brennic-cli: note: " << note << '\n';

  CliResult result;
  if (options.log && options.levels.empty() && !options.save) {
    out << stored->read_log();
    return kExitSchedule;
  }

  DivePlan plan;
  CalcState state;
  Calculator calculator;
  CalcOutcome outcome;
  const auto failure = run_calc({.state = state,
                                 .calculator = calculator,
                                 .plan = plan,
                                 .settings = in.settings,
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

  bool snapshot_written = true;
  if (result.ok && !options.tissue_out.empty()) {
    snapshot_written = write_snapshot_file(options.tissue_out, outcome.schedule.carried_out);
  }
  if (options.save) {
    result.save_message = stored
                              ->save({state, in.settings, in.rate_lines, in.tissue_in,
                                      outcome.schedule.carried_out, plan, in.page})
                              .message;
  }
  if (options.log) result.log = stored->read_log();

  if (options.json) {
    print_json(out, result);
  } else {
    print_text(out, result);
    if (!result.ok) err << result.caption << ": " << result.message << '\n';
  }
  if (!snapshot_written) {
    err << "brennic-cli: the snapshot could not be written to " << options.tissue_out << '\n';
    return kExitPlanFailed;
  }
  return result.ok ? kExitSchedule : kExitPlanFailed;
}

}  // namespace brennic
