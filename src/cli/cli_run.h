#pragma once

#include <ostream>

#include "cli/export_options.h"
#include "cli/stored_data_store.h"

namespace brennic {

inline constexpr int kExitSchedule = 0;
inline constexpr int kExitPlanFailed = 1;
inline constexpr int kExitUsage = 2;
// --strict: the schedule was made but carries a danger.
inline constexpr int kExitDanger = 3;
// The schedule was made, but --save or --tissue-out could not store it.
inline constexpr int kExitNotStored = 4;

// The whole command line: parse, plan, print. Returns the exit status. The
// stored state is opened only when the command needs it; --pdf and
// --profile are written by `write_exports`, which only brennic-cli-export
// (and its tests) give.
int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
            StoredDataFactory open_stored = open_stored_data, ExportWriter write_exports = nullptr);

// brennic-cli's main: a command line with --pdf or --profile goes on in
// brennic-cli-export beside it, any other is run here.
int cli_main(int argc, char** argv);

}  // namespace brennic
