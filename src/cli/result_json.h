#pragma once

#include <ostream>

#include <nlohmann/json.hpp>

#include "cli/plan_output.h"

namespace brennic {

using Json = nlohmann::ordered_json;

// The JSON object of one result: ok, caption, message, rows, report, the
// totals, the gas of every mix, and the save and log when asked for.
Json result_json(const CliResult& result);

// Two-space indented; every double reads back to the same bits.
void print_json_value(std::ostream& out, const Json& json);

}  // namespace brennic
