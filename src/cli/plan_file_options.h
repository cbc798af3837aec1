#pragma once

#include <string>

#include "cli/cli_options.h"
#include "plan/plan_document.h"

namespace CLI {
class App;
}

namespace brennic {

// --plan FILE and --write-plan FILE.
void describe_plan_file_options(CLI::App& app, CliOptions& options);

// The plan file is read before the options that change it: an option that
// gives plan input before --plan would be replaced by the file, so it is a
// usage error. Empty when the order is right.
std::string plan_option_order_problem(const CLI::App& app);

// --plan: the file's page, rate lines and settings replace those of the
// store (or the defaults), except the elevation of the last saved dive,
// which stays with the saved tissue loads; `plan` keeps its title and notes.
// With --ccr an open-circuit plan becomes a closed-circuit one, whose levels
// must then be given again with --level. Returns the file's problems, one a
// line, or an empty string; nothing is changed by a file that has problems.
std::string take_plan_file(const CliOptions& options, PlanDocument& plan);

// --write-plan names a new or regular file (or a link to one): empty, or
// the problem.
std::string check_write_plan(const CliOptions& options);

// Writes the plan as the run calculates it to --write-plan: empty (also
// when none was asked for), or what failed.
std::string write_plan_option(const CliOptions& options, const PlanDocument& plan);

}  // namespace brennic
