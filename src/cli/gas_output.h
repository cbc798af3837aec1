#pragma once

#include <vector>

#include "cli/result_json.h"
#include "results/gas_plan.h"

namespace brennic {

// With cylinders given and a schedule made: the gas check of each mix in
// `result.gas`, and its warnings among the others.
void add_gas_plan(CliResult& result, const PlannerSettings& settings, const RateLines& rate_lines,
                  const std::vector<MixCylinders>& cylinders);

// "gas_plan": one object per mix with cylinders: the mix, the cylinders as
// the plan file keeps them, the units, and needed, reserve, required,
// available (volumes), fill, end and reserve pressures, turn_pressure
// where it applies, and short (required above available).
Json gas_plan_json(const GasPlan& plan);

}  // namespace brennic
