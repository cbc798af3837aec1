#include "settings/storage_environment.h"

#include <cstdlib>

namespace brennic {

std::string brennic_home() {
  const char* home = std::getenv(kHomeVariable);
  return home == nullptr ? std::string() : std::string(home);
}

std::string storage_problem() {
  if (!brennic_home().empty()) return {};
  const char* home = std::getenv("HOME");
  const std::string advice =
      ": there is no folder for the settings, the tissue file and the dive log. Set HOME to your home "
      "folder, or BRENNIC_HOME to the folder Brennic should use.";
  if (home == nullptr || *home == '\0') return std::string("Neither BRENNIC_HOME nor HOME is set") + advice;
  if (*home != '/') {
    return std::string("HOME (\"") + home + "\") is not an absolute path and BRENNIC_HOME is not set" + advice;
  }
  return {};
}

}  // namespace brennic
