#pragma once

#include <ostream>

namespace brennic {

inline constexpr int kExitSchedule = 0;
inline constexpr int kExitPlanFailed = 1;
inline constexpr int kExitUsage = 2;

// The whole command line: parse, plan, print. Returns the exit status.
int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace brennic
