#pragma once

#include <ostream>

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
// stored state is opened only when the command needs it.
int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
            StoredDataFactory open_stored = open_stored_data);

}  // namespace brennic
