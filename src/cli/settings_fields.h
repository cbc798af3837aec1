#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings_block/planner_settings.h"

namespace brennic {

// Sets one settings field by its name from a text, as it is (no unit
// conversion: a change of units is not made here). Returns an empty string
// on success, else what is wrong: an unknown field, a value that is not of
// the field's kind, or one outside the range the settings screens allow.
// The unit fields (depth_unit, metric, volume_unit) are refused: a change of
// units converts the values it affects.
std::string set_settings_field(PlannerSettings& settings, std::string_view name,
                               std::string_view value);

// A finite decimal number written out whole ("1.45", "300"), or nothing.
std::optional<double> decimal_number(std::string_view text);

// The field's value as text ("3", "0.69999999999999996"); empty for an
// unknown name.
std::string settings_field_text(const PlannerSettings& settings, std::string_view name);

}  // namespace brennic
