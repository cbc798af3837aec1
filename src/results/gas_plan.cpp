#include "results/gas_plan.h"

#include <algorithm>

#include "plan/number_text.h"
#include "plan/rate_bands.h"
#include "results/breathed_gas.h"
#include "results/gas_texts.h"

namespace brennic {
namespace {

// Cylinders are described in litres or cubic feet; the schedule counts gas
// in its own unit.
double in_schedule_unit(double volume, CylinderUnits from, VolumeUnit to) {
  const bool litres = from == CylinderUnits::litres_bar;
  if (litres == (to == VolumeUnit::litres)) return volume;
  return litres ? volume / kLitresPerCubicFoot : volume * kLitresPerCubicFoot;
}

// Ambient pressure in atm at a depth, as the calculation counts gas.
double atm_at(const DivePressures& pressures, double depth) {
  return (pressures.depth_zero + depth) / pressures.units_per_atm;
}

bool breathes(const ScheduleRow& row, int mix) { return row.mix == mix; }

// The deepest row of a mix: the last row on the mix that reaches its
// greatest depth; -1 when the mix is not breathed.
int deepest_row_of(const Schedule& schedule, int mix) {
  int found = -1;
  double deepest = -1.0;
  for (int i = 0; i < static_cast<int>(schedule.rows.size()); ++i) {
    const ScheduleRow& row = schedule.rows[static_cast<std::size_t>(i)];
    const double depth = std::max(row.start_depth, row.end_depth);
    if (breathes(row, mix) && depth >= deepest) {
      deepest = depth;
      found = i;
    }
  }
  return found;
}

// Where the ascent from the deepest row of the mix first breathes another
// mix: the start of the first later row on another mix; 0 (the surface)
// when there is none.
double next_switch_depth(const Schedule& schedule, int deepest_row, int mix) {
  for (std::size_t i = static_cast<std::size_t>(deepest_row) + 1; i < schedule.rows.size(); ++i) {
    if (!breathes(schedule.rows[i], mix)) return schedule.rows[i].start_depth;
  }
  return 0.0;
}

// Depth × minutes, pressure-weighted, of an ascent from `from` to `to` at
// the plan's ascent rates: the sum over each rate band of the minutes in
// the band times the ambient pressure (atm) at the band's mean depth.
double ascent_atm_minutes(const DivePressures& pressures, const RateLines& rate_lines, double from, double to) {
  BandList descent;
  BandList ascent;
  PlanFailure ignored;
  if (!read_ascent_bands(rate_lines.ascent_lines, 0.0, ascent, ignored)) return 0.0;
  order_and_close_bands(descent, ascent);
  double atm_minutes = 0.0;
  double depth = from;
  while (depth > to) {
    const RateBand& band = ascent_band_at(ascent, depth);
    const double next = band.to_depth < depth ? std::max(to, band.to_depth) : to;
    const double minutes = (depth - next) / -band.rate;
    atm_minutes += minutes * atm_at(pressures, next + (depth - next) / 2.0);
    depth = next;
  }
  return atm_minutes;
}

// The gas breathed on the bottom mix up to the end of the deepest level,
// counted as the calculation counts it (bottom breathing rate, travel at
// its mean depth); none when a stop comes before that point, which may
// have been counted at the deco rate.
std::optional<double> gas_to_end_of_bottom(const Schedule& schedule, const DivePressures& pressures,
                                           const PlannerSettings& settings, int last_bottom_row, int mix) {
  double gas = 0.0;
  double previous_run_time = 0.0;
  for (int i = 0; i <= last_bottom_row; ++i) {
    const ScheduleRow& row = schedule.rows[static_cast<std::size_t>(i)];
    const double minutes = row.run_time - previous_run_time;
    previous_run_time = row.run_time;
    if (!breathes(row, mix)) continue;
    if (row.kind == RowKind::stop) return std::nullopt;
    const double low = std::min(row.start_depth, row.end_depth);
    const double mean = std::abs(row.start_depth - row.end_depth) < 0.001
                            ? row.start_depth
                            : low + std::abs(row.start_depth - row.end_depth) / 2.0;
    gas += atm_at(pressures, mean) * (settings.bottom_rmv * minutes);
  }
  return gas;
}

// The last level row at the greatest level depth; -1 without levels.
int last_deepest_level(const Schedule& schedule) {
  int found = -1;
  for (int i = 0; i < static_cast<int>(schedule.rows.size()); ++i) {
    const ScheduleRow& row = schedule.rows[static_cast<std::size_t>(i)];
    if (row.kind != RowKind::level) continue;
    if (found < 0 || row.end_depth >= schedule.rows[static_cast<std::size_t>(found)].end_depth) found = i;
  }
  return found;
}

double reserve_of(const Schedule& schedule, const DivePlan& plan, const PlannerSettings& settings,
                  const RateLines& rate_lines, int mix, const Reserve& reserve, double available) {
  switch (reserve.rule) {
    case ReserveRule::all_usable:
      return 0.0;
    case ReserveRule::half:
      return available / 2.0;
    case ReserveRule::thirds:
      return available / 3.0;
    case ReserveRule::percent:
      return available * reserve.percent / 100.0;
    case ReserveRule::minimum_gas:
      break;
  }
  return minimum_gas(schedule, plan, settings, rate_lines, mix, reserve);
}

const MixCylinders* cylinders_of(const std::vector<MixCylinders>& cylinders, const std::string& text) {
  const auto found = std::find_if(cylinders.begin(), cylinders.end(),
                                  [&](const MixCylinders& c) { return same_mix_text(c.mix, text); });
  return found == cylinders.end() ? nullptr : &*found;
}

}  // namespace

// Minimum gas, or "rock bottom": the gas two divers need to solve a
// problem at the deepest point of the mix and then ascend on it, both
// breathing at a stressed rate. As taught in technical diving courses
// (e.g. J. Jablonski, "Doing It Right: The Fundamentals of Better Diving",
// Global Underwater Explorers, 2001; S. Lewis, "The Six Skills and Other
// Discussions", 2010):
//
//   minimum gas = 2 divers × bottom breathing rate × stress factor
//                 × (problem minutes × P(deepest depth)
//                    + ascent minutes × P(mean depth of the ascent))
//
// with P the ambient pressure in atm. Here the deepest depth is the
// deepest row breathed on the mix, the ascent runs from there to the depth
// where the schedule first breathes another mix (the first gas switch) or
// to the surface, at the plan's ascent rate lines, each band with its own
// minutes and mean depth (one band: exactly the textbook's single mean
// depth). Stops are not counted: the reserve is for an ascent without
// decompression.
double minimum_gas(const Schedule& schedule, const DivePlan& plan, const PlannerSettings& settings,
                   const RateLines& rate_lines, int mix, const Reserve& reserve) {
  const DivePressures pressures = dive_pressures(plan, settings);
  const int deepest_row = deepest_row_of(schedule, mix);
  if (deepest_row < 0) return 0.0;
  const ScheduleRow& row = schedule.rows[static_cast<std::size_t>(deepest_row)];
  const double deepest = std::max(row.start_depth, row.end_depth);
  const double target = std::min(deepest, next_switch_depth(schedule, deepest_row, mix));
  const double atm_minutes = reserve.problem_minutes * atm_at(pressures, deepest) +
                             ascent_atm_minutes(pressures, rate_lines, deepest, target);
  return 2.0 * (settings.bottom_rmv * reserve.stress_factor) * atm_minutes;
}

GasPlan gas_plan(const Schedule& schedule, const DivePlan& plan, const PlannerSettings& settings,
                 const RateLines& rate_lines, const std::vector<MixCylinders>& cylinders) {
  GasPlan result;
  result.volume_unit = schedule.volume_unit;
  const DivePressures pressures = dive_pressures(plan, settings);
  const int bottom_row = last_deepest_level(schedule);
  const int bottom_mix = bottom_row < 0 ? -1 : schedule.rows[static_cast<std::size_t>(bottom_row)].mix;
  for (int k = 0; k < static_cast<int>(schedule.mixes.size()); ++k) {
    const MixUse& use = schedule.mixes[static_cast<std::size_t>(k)];
    const std::string text = mix_text(use.f_o2, use.f_he);
    const MixCylinders* given = cylinders_of(cylinders, text);
    if (given == nullptr) continue;
    MixGasPlan m;
    m.mix = k;
    m.mix_text = text;
    m.cylinders = *given;
    m.bottom_mix = k == bottom_mix;
    const Cylinders& c = given->cylinders;
    const double per_pressure = in_schedule_unit(gas_per_pressure(c), c.units, schedule.volume_unit);
    m.needed = use.gas_used;
    m.available = in_schedule_unit(gas_carried(c), c.units, schedule.volume_unit);
    m.reserve = reserve_of(schedule, plan, settings, rate_lines, k, given->reserve, m.available);
    m.required = m.needed + m.reserve;
    m.fill_pressure = c.fill_pressure;
    m.end_pressure = c.fill_pressure - m.needed / per_pressure;
    m.reserve_pressure = m.reserve / per_pressure;
    if (m.bottom_mix && schedule.breathing_mode == kBreathingOpenCircuit) {
      if (const auto bottom_gas = gas_to_end_of_bottom(schedule, pressures, settings, bottom_row, k)) {
        m.turn_pressure = (m.reserve + (m.needed - *bottom_gas)) / per_pressure;
      }
    }
    result.mixes.push_back(m);
  }
  return result;
}

std::vector<std::string> unmatched_cylinders(const Schedule& schedule, const std::vector<MixCylinders>& cylinders) {
  std::vector<std::string> unmatched;
  for (const MixCylinders& c : cylinders) {
    const bool found = std::any_of(schedule.mixes.begin(), schedule.mixes.end(), [&](const MixUse& use) {
      return same_mix_text(c.mix, mix_text(use.f_o2, use.f_he));
    });
    if (!found) unmatched.push_back(c.mix);
  }
  return unmatched;
}

std::vector<PlanWarning> gas_warnings(const GasPlan& plan) {
  std::vector<PlanWarning> warnings;
  for (const MixGasPlan& m : plan.mixes) {
    if (!m.short_of_gas()) continue;
    const bool runs_out = m.needed > m.available;
    warnings.push_back({runs_out ? WarningLevel::danger : WarningLevel::warning, WarningKind::gas_supply, -1,
                        m.required, m.available, gas_shortage_text(m, plan.volume_unit)});
  }
  return warnings;
}

void add_gas_warnings(std::vector<PlanWarning>& warnings, const GasPlan& plan) {
  const std::vector<PlanWarning> gas = gas_warnings(plan);
  warnings.insert(warnings.end(), gas.begin(), gas.end());
  order_warnings(warnings);
}

}  // namespace brennic
