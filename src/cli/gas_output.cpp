#include "cli/gas_output.h"

#include "plan/cylinders_json.h"

namespace brennic {

void add_gas_plan(CliResult& result, const PlannerSettings& settings, const RateLines& rate_lines,
                  const std::vector<MixCylinders>& cylinders) {
  if (!result.ok || cylinders.empty()) return;
  result.gas = gas_plan(result.outcome->schedule, *result.plan, settings, rate_lines, cylinders);
  add_gas_warnings(result.warnings, *result.gas);
}

Json gas_plan_json(const GasPlan& plan) {
  Json list = Json::array();
  for (const MixGasPlan& m : plan.mixes) {
    const bool litres = m.cylinders.cylinders.units == CylinderUnits::litres_bar;
    Json mix{{"mix", m.mix_text},
             {"cylinders", mix_cylinders_json(m.cylinders)},
             {"volume_unit", plan.volume_unit == VolumeUnit::litres ? "l" : "cu ft"},
             {"pressure_unit", litres ? "bar" : "psi"},
             {"bottom_mix", m.bottom_mix},
             {"needed", m.needed},
             {"reserve", m.reserve},
             {"required", m.required},
             {"available", m.available},
             {"fill_pressure", m.fill_pressure},
             {"end_pressure", m.end_pressure},
             {"reserve_pressure", m.reserve_pressure}};
    if (m.turn_pressure) mix["turn_pressure"] = *m.turn_pressure;
    mix["short"] = m.short_of_gas();
    list.push_back(std::move(mix));
  }
  return list;
}

}  // namespace brennic
