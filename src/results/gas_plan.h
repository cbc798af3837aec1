#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/schedule.h"
#include "plan/cylinders.h"
#include "plan/dive_plan.h"
#include "results/plan_warnings.h"
#include "settings_block/planner_settings.h"

namespace brennic {

// The gas check of one mix that has cylinders. Volumes are surface volumes
// in the schedule's volume unit (litres or cubic feet); pressures are gauge
// pressures in the cylinders' unit (bar or psi). Volumes come from
// pressures by the ideal gas law: the cylinders hold gas_per_pressure for
// every bar (psi) on the gauge, litres from water capacity × bar.
struct MixGasPlan {
  int mix = 0;             // index into Schedule::mixes
  std::string mix_text;    // "18/45"
  MixCylinders cylinders;  // as given
  bool bottom_mix = false; // breathed on the deepest level
  double needed = 0.0;     // the schedule's gas used
  double reserve = 0.0;    // kept back by the rule
  double required = 0.0;   // needed + reserve
  double available = 0.0;  // what the cylinders hold at their fill pressure
  double fill_pressure = 0.0;
  double end_pressure = 0.0;      // fill pressure less the gas needed; below 0 when it runs out
  double reserve_pressure = 0.0;  // the reserve on the gauge
  // Bottom mix of an open-circuit plan: leave the deepest level no later
  // than the gauge reads this, so that the ascent on this mix still leaves
  // the reserve. None where the schedule cannot tell (a stop before the end
  // of the deepest level, a rebreather plan).
  std::optional<double> turn_pressure;
  bool short_of_gas() const { return required > available; }
};

struct GasPlan {
  std::vector<MixGasPlan> mixes;  // in the plan's mix order
  VolumeUnit volume_unit = VolumeUnit::litres;
};

// "Volumes from pressures by the ideal gas law." (also on the slate).
inline constexpr const char* kGasLawText = "Volumes from pressures by the ideal gas law.";

// The check of every mix of the schedule that has cylinders (matched by
// mix text, "50" = "50/0"); cylinders of a mix the plan does not breathe
// are left out (see unmatched_cylinders). The rates are the plan's ascent
// rate lines, for the minimum-gas ascent.
GasPlan gas_plan(const Schedule& schedule, const DivePlan& plan, const PlannerSettings& settings,
                 const RateLines& rate_lines, const std::vector<MixCylinders>& cylinders);

// The mix texts of `cylinders` that name no mix of the plan.
std::vector<std::string> unmatched_cylinders(const Schedule& schedule, const std::vector<MixCylinders>& cylinders);

// One warning per mix whose required gas exceeds what its cylinders hold:
// a danger when even the gas needed does not fit, else a warning.
std::vector<PlanWarning> gas_warnings(const GasPlan& plan);

// The gas warnings added to a plan's warnings, in their order.
void add_gas_warnings(std::vector<PlanWarning>& warnings, const GasPlan& plan);

// Minimum gas ("rock bottom") for a mix, in the schedule's volume unit: see
// gas_plan.cpp.
double minimum_gas(const Schedule& schedule, const DivePlan& plan, const PlannerSettings& settings,
                   const RateLines& rate_lines, int mix, const Reserve& reserve);

}  // namespace brennic
