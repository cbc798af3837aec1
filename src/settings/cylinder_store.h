#pragma once

#include <string>
#include <vector>

#include "plan/cylinders.h"
#include "settings/settings_file.h"

namespace brennic {

// The cylinders of the window's plan, one stored value: "gas/cylinders",
// the list as a plan file keeps it (JSON text). A value that is missing or
// cannot be read in full gives no cylinders.
std::vector<MixCylinders> read_stored_cylinders(const StoreValues& store);
std::vector<MixCylinders> load_cylinders();

void put_cylinders(StoreValues& store, const std::vector<MixCylinders>& cylinders);

// Empty on success, else what failed (the stored value is then as it was).
std::string save_cylinders(const std::vector<MixCylinders>& cylinders);

}  // namespace brennic
