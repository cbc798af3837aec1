#pragma once

#include <string>
#include <string_view>

#include "settings_block/warning_limits.h"

namespace brennic {

// True for the names of the warning limits (bottom_ppo2, end_limit_m, ...).
bool is_warning_limit(std::string_view name);

// Sets one warning limit by its name from a text: empty on success, else
// what is wrong (not a number, outside the limit's range).
std::string set_warning_limit(WarningLimits& limits, std::string_view name, std::string_view value);

}  // namespace brennic
