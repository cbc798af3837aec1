#pragma once

#include <string>

#include "contingency/contingency_settings.h"
#include "settings/settings_file.h"

namespace brennic {

// The contingency settings are values of their own in the settings file,
// group "contingency": "deeper_m", "deeper_ft", "longer_min",
// "stress_factor" (numbers as text) and "show_deeper", "show_longer",
// "show_deeper_and_longer", "show_lost_gas", "show_bailout", "show_abort"
// ("true" / "false"). The settings block is not touched.

// Each value on its own: one that is missing, not of its kind or outside
// its range leaves the default in force.
ContingencySettings read_contingency_settings(const StoreValues& store);
void put_contingency_settings(StoreValues& store, const ContingencySettings& settings);

ContingencySettings load_contingency_settings();
// Empty on success; otherwise what failed, the stored values as they were.
std::string save_contingency_settings(const ContingencySettings& settings);

}  // namespace brennic
