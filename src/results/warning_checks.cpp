#include "results/warning_checks.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

#include "plan/deco_gases.h"
#include "plan/number_ops.h"
#include "plan/number_text.h"

namespace brennic {
namespace {

// Hundredths: the ppO2 and setpoint lines.
constexpr long long kHighestPpo2Hundredths = 160;
constexpr long long kLowestPpo2Hundredths = 16;
constexpr long long kDensestGasTenths = 62;
constexpr long long kCnsDangerTenths = 1000;

double scale_of(int decimals) { return decimals == 2 ? 100.0 : decimals == 1 ? 10.0 : 1.0; }

Finding found(WarningKind kind, WarningLevel level, int row, long long value, long long limit, int decimals) {
  const double scale = scale_of(decimals);
  return {kind,
          level,
          row,
          false,
          static_cast<double>(value) / scale,
          static_cast<double>(limit) / scale,
          static_cast<double>(value > limit ? value - limit : limit - value) / scale};
}

Verdict verdict(std::optional<Finding> finding) { return {true, finding}; }

const ScheduleRow& row_at(const WarningContext& c, int i) { return c.schedule.rows[static_cast<std::size_t>(i)]; }

bool on_the_loop(const ScheduleRow& row) { return row.breathing == Breathing::closed_circuit; }

// A ppO2 in atm as a rebreather row shows it: in the setpoint unit.
long long in_setpoint_unit(const WarningContext& c, double ppo2_atm) {
  return shown_units(ppo2_atm / c.pressures.atm_per_setpoint_unit, 2);
}

long long diluent_ppo2(const WarningContext& c, const ScheduleRow& row, double depth) {
  return in_setpoint_unit(c, open_circuit_ppo2(c.pressures, depth, row.f_o2));
}

// The loop cannot go below what the diluent alone gives.
bool diluent_above_setpoint(const WarningContext& c, const ScheduleRow& row, double depth) {
  return diluent_ppo2(c, row, depth) > shown_units(row.setpoint, 2);
}

// ppO2 in hundredths where no row shows it: at an end of a travel row.
long long travel_ppo2(const WarningContext& c, const ScheduleRow& row, double depth) {
  if (on_the_loop(row)) return in_setpoint_unit(c, breathed_gas(c.pressures, row, depth).o2);
  return round_half_up(open_circuit_ppo2(c.pressures, depth, row.f_o2) * 100);
}

// The first open-circuit row of a deco gas: the gas against the limit of
// the Deco Stops tab at the depth where it is first breathed.
std::optional<Finding> deco_gas_finding(const WarningContext& c, int i) {
  const ScheduleRow& row = row_at(c, i);
  if (row.mix < 0 || static_cast<std::size_t>(row.mix) >= c.first_row_of_mix.size()) return std::nullopt;
  const auto mix = static_cast<std::size_t>(row.mix);
  if (c.first_row_of_mix[mix] != i || c.deco_switch_depth[mix] < 0) return std::nullopt;
  const long long value = round_half_up(open_circuit_ppo2(c.pressures, c.deco_switch_depth[mix], row.f_o2) * 100);
  const long long limit =
      row.f_o2 == 1.0 ? round_half_up(open_circuit_ppo2(c.pressures, c.settings.max_depth_o2, 1.0) * 100)
                      : shown_units(max_ppo2_for(row.f_o2, c.settings), 2);
  if (value <= limit) return std::nullopt;
  const WarningLevel level = value > kHighestPpo2Hundredths ? WarningLevel::danger : WarningLevel::warning;
  return found(WarningKind::deco_gas_depth, level, i, value, limit, 2);
}

Verdict high_oxygen(const WarningContext& c, int i) {
  if (std::optional<Finding> deco = deco_gas_finding(c, i)) return verdict(deco);
  const ScheduleRow& row = row_at(c, i);
  if (!row.gas_values_shown) return {};
  if (on_the_loop(row)) {
    const long long setpoint = shown_units(row.setpoint, 2);
    if (setpoint > kHighestPpo2Hundredths) {
      return verdict(found(WarningKind::setpoint_high, WarningLevel::danger, i, setpoint, kHighestPpo2Hundredths, 2));
    }
  }
  const long long ppo2 = shown_units(row.ppo2, 2);
  if (ppo2 > kHighestPpo2Hundredths) {
    return verdict(found(WarningKind::ppo2_high, WarningLevel::danger, i, ppo2, kHighestPpo2Hundredths, 2));
  }
  const long long bottom = shown_units(c.limits.bottom_ppo2, 2);
  if (row.kind == RowKind::level && ppo2 > bottom) {
    return verdict(found(WarningKind::bottom_ppo2, WarningLevel::warning, i, ppo2, bottom, 2));
  }
  return verdict(std::nullopt);
}

// Everywhere a mix is breathed: at the shallow end of a travel row too
// (a hypoxic mix breathed from the surface).
Verdict low_oxygen(const WarningContext& c, int i) {
  const ScheduleRow& row = row_at(c, i);
  long long ppo2 = 0;
  bool at_start = false;
  if (row.gas_values_shown) {
    // A setpoint below the diluent is not what the loop breathes: the setpoint check says so.
    if (on_the_loop(row) && diluent_above_setpoint(c, row, row.end_depth)) return {};
    ppo2 = shown_units(row.ppo2, 2);
  } else {
    at_start = row.start_depth < row.end_depth;
    ppo2 = travel_ppo2(c, row, std::min(row.start_depth, row.end_depth));
  }
  if (ppo2 >= kLowestPpo2Hundredths) return verdict(std::nullopt);
  Finding finding = found(WarningKind::ppo2_low, WarningLevel::danger, i, ppo2, kLowestPpo2Hundredths, 2);
  finding.at_start = at_start;
  return verdict(finding);
}

// The setpoint a diver gave a level, and every setpoint below its diluent.
// Above the ambient pressure on the way up the loop simply runs on oxygen,
// and the row shows that ppO2.
Verdict setpoint_reach(const WarningContext& c, int i) {
  const ScheduleRow& row = row_at(c, i);
  if (!row.gas_values_shown || !on_the_loop(row)) return {};
  const long long setpoint = shown_units(row.setpoint, 2);
  const long long diluent = diluent_ppo2(c, row, row.end_depth);
  if (diluent > setpoint) {
    return verdict(found(WarningKind::setpoint_unreachable, WarningLevel::danger, i, setpoint, diluent, 2));
  }
  if (row.kind == RowKind::level) {
    const long long ambient =
        in_setpoint_unit(c, ambient_pressure(c.pressures, row.end_depth) / c.pressures.units_per_atm);
    if (setpoint > ambient) {
      return verdict(found(WarningKind::setpoint_unreachable, WarningLevel::danger, i, setpoint, ambient, 2));
    }
  }
  return verdict(std::nullopt);
}

Verdict narcosis(const WarningContext& c, int i) {
  const ScheduleRow& row = row_at(c, i);
  if (!row.gas_values_shown) return {};
  const long long end = shown_units(row.end, 0);
  const long long limit = shown_units(end_limit(c.limits, c.schedule.metric), 0);
  if (end <= limit) return verdict(std::nullopt);
  return verdict(found(WarningKind::end, WarningLevel::warning, i, end, limit, 0));
}

Verdict density(const WarningContext& c, int i) {
  const ScheduleRow& row = row_at(c, i);
  if (!row.gas_values_shown) return {};
  const long long density = shown_units(gas_density(breathed_gas(c.pressures, row, row.end_depth)), 1);
  if (density > kDensestGasTenths) {
    return verdict(found(WarningKind::gas_density, WarningLevel::danger, i, density, kDensestGasTenths, 1));
  }
  const long long limit = shown_units(c.limits.gas_density, 1);
  if (density <= limit) return verdict(std::nullopt);
  return verdict(found(WarningKind::gas_density, WarningLevel::warning, i, density, limit, 1));
}

bool bottom_mix(const DivePlan& plan, int mix) {
  for (int s = 0; s < plan.segment_count; ++s) {
    const PlanSegment& segment = plan.segments[static_cast<std::size_t>(s)];
    if (segment.kind != SegmentKind::ascent_leg && segment.mix == mix) return true;
  }
  return false;
}

// Where the final ascent first breathes a deco gas on open circuit; -1
// for the mixes of the levels and those only breathed on the loop.
double deco_switch_depth_of(const DivePlan& plan, int mix) {
  if (bottom_mix(plan, mix)) return -1.0;
  for (int s = 0; s < plan.segment_count; ++s) {
    const PlanSegment& segment = plan.segments[static_cast<std::size_t>(s)];
    if (segment.kind == SegmentKind::ascent_leg && segment.mix == mix && segment.setpoint <= 0.0) {
      return segment.from_depth;
    }
  }
  return -1.0;
}

}  // namespace

WarningContext warning_context(const Schedule& schedule, const DivePlan& plan, const PlannerSettings& settings,
                               const WarningLimits& limits) {
  WarningContext context{schedule, settings, limits, dive_pressures(plan, settings), {}, {}};
  const int mixes = std::clamp(plan.mix_count, 0, kMaxMixes);
  for (int m = 0; m < mixes; ++m) context.deco_switch_depth.push_back(deco_switch_depth_of(plan, m));
  context.first_row_of_mix.assign(context.deco_switch_depth.size(), -1);
  for (int i = static_cast<int>(schedule.rows.size()) - 1; i >= 0; --i) {
    const ScheduleRow& row = schedule.rows[static_cast<std::size_t>(i)];
    if (row.mix >= 0 && row.mix < mixes && !on_the_loop(row)) {
      context.first_row_of_mix[static_cast<std::size_t>(row.mix)] = i;
    }
  }
  return context;
}

Verdict check_row(const WarningContext& context, RowCheck check, int row) {
  switch (check) {
    case RowCheck::high_oxygen: return high_oxygen(context, row);
    case RowCheck::low_oxygen: return low_oxygen(context, row);
    case RowCheck::setpoint_reach: return setpoint_reach(context, row);
    case RowCheck::narcosis: return narcosis(context, row);
    case RowCheck::gas_density: return density(context, row);
  }
  return {};
}

std::vector<Finding> check_dive(const WarningContext& c) {
  std::vector<Finding> findings;
  const long long cns = shown_units(c.schedule.cns_after, 1);
  const long long cns_limit = shown_units(c.limits.cns_percent, 1);
  if (cns >= kCnsDangerTenths) {
    findings.push_back(found(WarningKind::cns, WarningLevel::danger, -1, cns, kCnsDangerTenths, 1));
  } else if (cns >= cns_limit) {
    findings.push_back(found(WarningKind::cns, WarningLevel::warning, -1, cns, cns_limit, 1));
  }
  const long long otu = truncate_whole(c.schedule.otu);
  const long long otu_limit = shown_units(c.limits.otu, 0);
  if (otu > otu_limit) findings.push_back(found(WarningKind::otu, WarningLevel::warning, -1, otu, otu_limit, 0));
  return findings;
}

long long shown_units(double value, int decimals) {
  std::string text = format_fixed(value, decimals);
  text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
  long long units = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), units);
  if (error == std::errc::result_out_of_range) return text.front() == '-' ? LLONG_MIN : LLONG_MAX;
  return error == std::errc() ? units : 0;
}

}  // namespace brennic
