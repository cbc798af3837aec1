#include "cli/warning_output.h"

#include <algorithm>

namespace brennic {

void print_warnings(std::ostream& out, const std::vector<PlanWarning>& warnings) {
  if (!warnings.empty()) out << '\n' << warnings_text(warnings);
}

nlohmann::ordered_json warnings_json(const std::vector<PlanWarning>& warnings) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const PlanWarning& warning : warnings) {
    list.push_back({{"level", warning_level_name(warning.level)},
                    {"kind", warning_kind_name(warning.kind)},
                    {"row", warning.row},
                    {"value", warning.value},
                    {"limit", warning.limit},
                    {"text", warning.text}});
  }
  return list;
}

std::string strict_refusal_text(const std::vector<PlanWarning>& warnings) {
  const auto dangers = std::count_if(warnings.begin(), warnings.end(),
                                     [](const PlanWarning& w) { return w.level == WarningLevel::danger; });
  return "--strict: the plan carries " + std::to_string(dangers) + (dangers == 1 ? " danger" : " dangers") +
         " (listed with the schedule); not a plan to dive as it stands";
}

}  // namespace brennic
