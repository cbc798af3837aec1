#pragma once

#include <string>

namespace brennic {

// When set, this folder holds the settings (an INI file) and both data files.
inline constexpr char kHomeVariable[] = "BRENNIC_HOME";

// The folder BRENNIC_HOME names, byte for byte; empty when it is unset or empty.
std::string brennic_home();

// Empty when the stored state has a place: BRENNIC_HOME is set, or HOME is
// an absolute path (under which the usual settings and data folders lie).
// Otherwise the reason, for the user: without a home folder the store would
// land at the root of the file system.
std::string storage_problem();

}  // namespace brennic
