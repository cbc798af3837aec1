#pragma once

#include <ostream>

#include <nlohmann/json.hpp>

#include "cli/plan_output.h"

namespace brennic {

using Json = nlohmann::ordered_json;

// The JSON object of one result, as print_json prints it.
Json result_json(const CliResult& result);

// Two-space indentation, every double read back to the same bits.
void print_json_value(std::ostream& out, const Json& json);

}  // namespace brennic
