#pragma once

#include <optional>
#include <vector>

#include "results/breathed_gas.h"
#include "results/plan_warnings.h"

namespace brennic {

// What the checks read: the schedule with the pressures it was worked out
// with, the settings, the limits, and where each deco gas is first breathed.
struct WarningContext {
  const Schedule& schedule;
  const PlannerSettings& settings;
  const WarningLimits& limits;
  DivePressures pressures;
  std::vector<double> deco_switch_depth;  // per plan mix: where the deco gas starts; -1 for bottom mixes
  std::vector<int> first_row_of_mix;      // per plan mix: its first row on open circuit; -1 for none
};

WarningContext warning_context(const Schedule& schedule, const DivePlan& plan, const PlannerSettings& settings,
                               const WarningLimits& limits);

// One value of one row past its limit.
struct Finding {
  WarningKind kind = WarningKind::ppo2_high;
  WarningLevel level = WarningLevel::warning;
  int row = -1;
  bool at_start = false;  // the value belongs to the row's start depth, not the depth it shows
  double value = 0.0;
  double limit = 0.0;
  double excess = 0.0;  // how far past the limit: the worst of neighbouring findings is the largest
};

// What one check made of one row: it may not apply to the row at all
// (a travel row shows no END), hold, or find a value past its limit.
struct Verdict {
  bool looked = false;
  std::optional<Finding> finding;
};

// The checks, each run over every row. One check gives at most one finding
// per row: of the oxygen limits only the one that says most (a setpoint
// above 1.60, a deco gas too deep, ppO2 above 1.60, a level above the
// bottom limit).
enum class RowCheck { high_oxygen, low_oxygen, setpoint_reach, narcosis, gas_density };
inline constexpr RowCheck kRowChecks[] = {RowCheck::high_oxygen, RowCheck::low_oxygen, RowCheck::setpoint_reach,
                                          RowCheck::narcosis, RowCheck::gas_density};

Verdict check_row(const WarningContext& context, RowCheck check, int row);

// The checks of the dive as a whole: CNS after the dive and OTU.
std::vector<Finding> check_dive(const WarningContext& context);

// A value as a number of hundredths (decimals 2), tenths (1) or units (0),
// as printf "%.Nf" shows it.
long long shown_units(double value, int decimals);

}  // namespace brennic
