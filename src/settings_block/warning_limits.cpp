#include "settings_block/warning_limits.h"

#include <array>

namespace brennic {
namespace {

// A warning limit never passes its danger line: a diver may warn earlier
// or later, but a danger is always a danger.
const std::array<WarningLimitField, 6> kFields = {{
    {"bottom_ppo2", &WarningLimits::bottom_ppo2, {0.5, 1.6, "atm"}, 2},
    {"end_limit_m", &WarningLimits::end_metres, {10, 60, "m"}, 0},
    {"end_limit_ft", &WarningLimits::end_feet, {30, 200, "ft"}, 0},
    {"gas_density", &WarningLimits::gas_density, {3.0, 6.2, "g/l"}, 1},
    {"cns_percent", &WarningLimits::cns_percent, {10, 100, "%"}, 0},
    {"otu_limit", &WarningLimits::otu, {50, 1500, "OTU"}, 0},
}};

}  // namespace

std::span<const WarningLimitField> warning_limit_fields() { return kFields; }

const WarningLimitField* warning_limit_field(std::string_view name) {
  for (const WarningLimitField& field : kFields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

double end_limit(const WarningLimits& limits, bool metric) { return metric ? limits.end_metres : limits.end_feet; }

}  // namespace brennic
