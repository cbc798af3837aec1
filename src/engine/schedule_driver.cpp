#include <algorithm>
#include <cmath>

#include "engine/engine_limits.h"
#include "engine/schedule_driver.h"

namespace brennic {

namespace {

// The first limit of the engine that the plan's depths, rates and times
// break, or null. Levels end at their summed times; travel takes its
// distance at its rate.
const char* beyond_engine_limits(const DivePlan& plan) {
  double level_minutes = 0.0;
  double travel_minutes = 0.0;
  for (int i = 0; i < plan.segment_count; ++i) {
    const PlanSegment& leg = plan.segments[static_cast<std::size_t>(i)];
    if (!(std::max(leg.from_depth, leg.to_depth) <= kMaxCandidateDepth)) return kTooDeepMessage;
    if (leg.kind == SegmentKind::level) {
      level_minutes = std::max(level_minutes, leg.end_run_time);
    } else if (leg.from_depth != leg.to_depth) {
      if (!(std::fabs(leg.rate) <= kMaxTravelRate)) return kRateTooHighMessage;
      travel_minutes += std::fabs(leg.to_depth - leg.from_depth) / std::fabs(leg.rate);
    }
  }
  if (!(level_minutes + travel_minutes <= kMaxRunMinutes)) return kTooLongMessage;
  return nullptr;
}

}  // namespace

bool DecoEngine::calculate(DivePlan& plan) {
  reset_calculation_state();
  plan_ = &plan;
  ScheduleDriver driver(*this, plan);
  const bool ok = driver.run();
  return ok && message.empty();
}

void DecoEngine::reset_calculation_state() {
  message.clear();
  rows.clear();
  row_count = 0;
  row_mark = 0;
  progress_total = 0;
  progress_count = 0;
  state = CompartmentState{};
  walk = WalkState{};
  vpm_be = VpmBeState{};
  mix_fraction_o2.fill(0.0);
  mix_fraction_he.fill(0.0);
  mix_fraction_n2.fill(0.0);
  current_mix = 1;
  stop_mix = 0;
  altitude_offset = 0.0;
  run_time = 0.0;
  segment_time = 0.0;
  segment_number = 0;
  constant_depth_flag = 0;
  deco_zone_start = 0.0;
  zone_compartment = -1;
  ascent_ceiling = 0.0;
  min_stop_now = min_stop_time;
  all_mix_switch_depth = 0.0;
  accel_allowance = 0.0;
  previous_stop_done = 0;
  long_stop_seen = 0;
  switch_stop_extended = 0;
  ceiling_cleared = 0;
  max_depth_penalty = 0.0;
  plan_max_depth = 0.0;
  ascent_leg_count = 0;
  dive_otu = 0.0;
  nonfinite_seen_ = false;
}

bool ScheduleDriver::run() {
  if (!prepare()) return false;
  walk_memo_.forget();
  for (int pass = 0; pass < kMaxCriticalVolumePasses; ++pass) {
    if (walk_memo_.holds()) {
      walk_memo_.restore(e_, plan_);
    } else {
      pass_start();
      if (!profile_walk()) return false;
      if (!e_.walk.profile_has_ascent) walk_memo_.keep(e_, plan_);
    }
    switch (prepare_final_ascent()) {
      case FinalAscent::failed:
        return false;
      case FinalAscent::without_stops:
        ascent_without_stops();
        return complete();
      case FinalAscent::final_pass:
        return final_pass() && complete();
      case FinalAscent::trial:
        if (!trial_ascent()) return false;
        if (settled()) return final_pass() && complete();
        break;
    }
  }
  return e_.fail("The critical volume calculation did not settle - check the plan and settings.");
}

bool ScheduleDriver::prepare() {
  e_.fix_constants();
  if (!e_.settings_fault.empty()) return e_.fail(e_.settings_fault);
  if (plan_.segment_count < 0 || plan_.segment_count > kMaxSegments || plan_.mix_count < 0 ||
      plan_.mix_count > kMaxMixes) {
    return e_.fail("The plan holds more legs or mixes than the planner can take.");
  }
  if (const char* limit = beyond_engine_limits(plan_)) return e_.fail(limit);
  double deepest = 0.0;
  for (int i = 0; i < plan_.segment_count; ++i) deepest = std::max(deepest, plan_.segments[i].to_depth);
  e_.set_critical_radii(deepest);
  e_.start_from_snapshot(plan_);

  if (plan_.altitude && plan_.altitude->gauge_at_elevation == 0) {
    const double at_dive = e_.barometric_pressure;
    e_.set_barometric_pressure(0);
    e_.altitude_offset = e_.barometric_pressure - at_dive;
    e_.barometric_pressure = at_dive;
  }
  e_.breathing_mode = plan_.breathing_mode;

  for (int k = 1; k <= plan_.mix_count; ++k) {
    const PlanMix& mix = plan_.mixes[static_cast<std::size_t>(k - 1)];
    e_.mix_fraction_o2[k] = mix.f_o2;
    e_.mix_fraction_he[k] = mix.f_he;
    const double n2 = 1.0 - (mix.f_he + mix.f_o2);
    e_.mix_fraction_n2[k] = std::fabs(n2) < 0.001 ? 0.0 : n2;
    if (mix.f_he + mix.f_o2 > 1.01) return e_.fail("Total pp of all gasses exceeds 1.00");
    if (!(mix.f_o2 > 0)) return e_.fail("Gas has zero Oxygen content - How are you going to live?");
  }

  e_.ascent_leg_count = 0;
  for (int i = 0; i < plan_.segment_count; ++i) {
    const PlanSegment& leg = plan_.segments[i];
    if (leg.kind != SegmentKind::ascent_leg) continue;
    e_.ascent_legs[static_cast<std::size_t>(++e_.ascent_leg_count)] =
        AscentLeg{leg.from_depth, leg.mix + 1, leg.setpoint, leg.rate, leg.stop_step};
  }
  if (e_.ascent_leg_count == 0) return e_.fail("The plan has no ascent to the surface.");
  e_.plan_max_depth = deepest;
  e_.max_depth_penalty =
      std::clamp((e_.plan_max_depth / e_.units_per_atm - 10.0) * 0.005, 0.0, 0.05);

  previous_deco_time_ = 4294967295.0;
  previous_totals_.fill(0.0);
  e_.state.max_gradient.fill(0.0);
  e_.vpm_be = VpmBeState{};
  e_.cns_at_start = e_.walk.cns;
  e_.row_mark = e_.row_count;
  e_.progress_total = 0;
  e_.progress_count = 0;
  dive_start_n2_ = e_.state.p_n2;
  dive_start_he_ = e_.state.p_he;
  first_pass_ = true;
  e_.deco_zone_start = 0;
  return true;
}

}  // namespace brennic
