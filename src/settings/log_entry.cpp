#include "settings/log_entry.h"

namespace brennic {

std::string format_log_entry(std::int32_t surface_interval, const std::vector<std::string>& level_lines,
                             const std::vector<std::string>& deco_lines) {
  std::string profile = "Profile:";
  for (const std::string& line : level_lines) profile += " (" + line + ")";
  std::string deco = "Deco:";
  for (const std::string& line : deco_lines) deco += " " + line;
  return "SI: " + std::to_string(surface_interval) + "  " + profile + "  " + deco + "\n";
}

}  // namespace brennic
