#include "cli/plan_file_options.h"

#include <CLI/CLI.hpp>

#include "settings/plan_file.h"
#include "settings/write_target.h"

namespace brennic {

namespace {

// The options whose input a plan file would replace.
constexpr const char* kPlanInputOptions[] = {"--level", "--deco", "--si", "--ascent", "--descent", "--set", "--units"};

std::string joined_lines(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& problem : problems) text += (text.empty() ? "" : "\nbrennic-cli: ") + problem;
  return text;
}

}  // namespace

void describe_plan_file_options(CLI::App& app, CliOptions& o) {
  app.add_option("--plan", o.plan,
                 "start from a plan file (JSON, docs/plan-file.md): its lines, surface interval, rate lines, "
                 "settings and model (when it names one) replace the stored ones for this run; options after it change this run only (the "
                 "first --level, --deco, --ascent or --descent replaces the file's list, --si its interval); the "
                 "file is never changed");
  app.add_option("--write-plan", o.write_plan,
                 "write the plan as this run calculates it (lines, rate lines, settings and model after --plan "
                 "and the other options) to a plan file, replacing it whole; written even when the plan is refused");
}

std::string plan_option_order_problem(const CLI::App& app) {
  const CLI::Option* plan = app.get_option("--plan");
  if (plan->count() == 0) return {};
  for (const CLI::Option* option : app.parse_order()) {
    if (option == plan) return {};
    for (const char* name : kPlanInputOptions) {
      if (option == app.get_option(name)) {
        return std::string(name) + " is given before --plan, whose file would replace it: give it after --plan";
      }
    }
  }
  return {};
}

std::string take_plan_file(const CliOptions& options, PlanDocument& plan) {
  if (options.plan.empty()) return {};
  PlanDocumentRead read = read_plan_file(options.plan);
  if (!read.document) return joined_lines(read.problems);
  if (options.ccr && read.document->page.variant == PlanVariant::open_circuit) {
    if (options.levels.empty()) {
      return "--ccr: " + options.plan +
             " is an open-circuit plan; give its levels again as closed-circuit --level lines";
    }
    read.document->page.variant = PlanVariant::closed_circuit;
  }
  read.document->settings.last_dive_elevation = plan.settings.last_dive_elevation;
  plan = std::move(*read.document);
  return {};
}

std::string check_write_plan(const CliOptions& options) {
  if (options.write_plan.empty()) return {};
  std::string problem;
  write_target(options.write_plan, problem);
  return problem.empty() ? problem : "--write-plan: " + problem;
}

std::string write_plan_option(const CliOptions& options, const PlanDocument& plan) {
  if (options.write_plan.empty()) return {};
  return write_plan_file(options.write_plan, plan);
}

}  // namespace brennic
