#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "results/plan_warnings.h"

namespace brennic {

// After the table and the report: a blank line, "Warnings:", then one line
// per warning ("DANGER: ..." or "Warning: ..."). Nothing when there are none.
void print_warnings(std::ostream& out, const std::vector<PlanWarning>& warnings);

// [{"level", "kind", "row", "value", "limit", "text"}, ...]
nlohmann::ordered_json warnings_json(const std::vector<PlanWarning>& warnings);

// Why --strict turned the schedule down: how many dangers it carries.
std::string strict_refusal_text(const std::vector<PlanWarning>& warnings);

}  // namespace brennic
