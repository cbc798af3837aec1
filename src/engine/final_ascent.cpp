#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/engine_limits.h"
#include "engine/schedule_driver.h"
#include "engine/stop_depth.h"
#include "results/number_text.h"

namespace brennic {

// Makes leg `number` (1-based) the one in force: its mix, breathing, rate and stop size.
void ScheduleDriver::take_leg(int number) {
  const AscentLeg& leg = e_.ascent_legs[static_cast<std::size_t>(number)];
  e_.current_mix = leg.mix;
  e_.select_breathing(leg.setpoint);
  rate_ = leg.rate;
  step_ = leg.stop_step;
}

// The last leg from leg 2 on that starts at or below `depth`; none keeps the current one.
void ScheduleDriver::switch_to_leg_at(double depth) {
  int in_force = 0;
  for (int i = 2; i <= e_.ascent_leg_count; ++i) {
    if (e_.ascent_legs[static_cast<std::size_t>(i)].depth >= depth) in_force = i;
  }
  if (in_force != 0) take_leg(in_force);
}

ScheduleDriver::FinalAscent ScheduleDriver::prepare_final_ascent() {
  const int n = e_.ascent_leg_count;
  const AscentLeg& leg1 = e_.ascent_legs[1];
  WalkState& walk = e_.walk;
  e_.current_mix = leg1.mix;
  e_.select_breathing(leg1.setpoint);
  start_run_time_ = e_.run_time;
  start_segment_number_ = e_.segment_number;
  start_he_ = e_.state.p_he;
  start_n2_ = e_.state.p_n2;

  if (first_pass_ && leg1.depth > e_.deco_zone_start) {
    e_.regenerate_nuclei(e_.run_time);
    e_.compute_initial_gradients();
    const DecoZone zone = e_.find_deco_zone_start(leg1.depth, leg1.rate);
    e_.deco_zone_start = zone.depth;
    e_.zone_compartment = zone.first_compartment;
  }
  deco_needed_ = leg1.depth > e_.deco_zone_start;

  e_.all_mix_switch_depth = 0;
  if (e_.all_mix_changes && n >= 2) {
    for (int i = 2; i <= n; ++i) {
      if (e_.ascent_legs[static_cast<std::size_t>(i)].mix != e_.current_mix) {
        e_.all_mix_switch_depth = e_.ascent_legs[static_cast<std::size_t>(i)].depth;
        break;
      }
    }
  }
  e_.long_stop_seen = e_.deep_min_stop_time == 0.0;
  e_.previous_stop_done = 0;
  walk.stops_made = false;

  double ceiling;
  if (e_.vpm_b && deco_needed_) {
    ceiling = e_.compute_ceiling_from(e_.zone_compartment);
    walk.boyle_first_stop = ceiling;
  } else {
    ceiling = e_.compute_ceiling();
  }
  if (deco_needed_) walk.deco_start_time = e_.run_time;
  if (e_.vpm_be_applies()) e_.vpm_be_first_stop_factor(walk.boyle_first_stop);

  double step = leg1.stop_step;
  for (int i = 2; i <= n; ++i) {
    const AscentLeg& leg = e_.ascent_legs[static_cast<std::size_t>(i)];
    if (leg.depth < ceiling) break;
    step = leg.stop_step;
  }
  first_stop_ = ceiling < 0 ? 0.0 : round_up_to_step(ceiling, step);
  if (walk.last_travel_was_ascent && first_stop_ >= walk.ascent_end_depth) {
    first_stop_ = walk.ascent_end_depth;
  }
  for (int i = n; i >= 1; --i) {
    take_leg(i);
    if (e_.ascent_legs[static_cast<std::size_t>(i)].depth >= first_stop_) break;
  }
  if (first_stop_ > leg1.depth) return e_.fail(kStepTooLargeMessage), FinalAscent::failed;
  if (!e_.project_ascent(leg1.depth, rate_, step, first_stop_)) return FinalAscent::failed;
  if (first_stop_ > leg1.depth) return e_.fail(kStepTooLargeMessage), FinalAscent::failed;
  if (first_stop_ <= e_.all_mix_switch_depth) first_stop_ = e_.all_mix_switch_depth;

  if (first_stop_ == 0) return FinalAscent::without_stops;
  if (!walk.profile_has_ascent || e_.vpm_b) return FinalAscent::trial;
  return FinalAscent::final_pass;
}

bool ScheduleDriver::trial_ascent() {
  const int n = e_.ascent_leg_count;
  const double start = e_.ascent_legs[1].depth;
  int r = 1;
  for (int i = 1; i <= n; ++i) {
    if (e_.ascent_legs[static_cast<std::size_t>(i)].depth >= start) r = i;
  }
  take_leg(r);
  double depth = start;
  while (r < n && first_stop_ < e_.ascent_legs[static_cast<std::size_t>(r + 1)].depth) {
    const double next_leg = e_.ascent_legs[static_cast<std::size_t>(r + 1)].depth;
    e_.load_travel_segment(depth, next_leg, rate_);
    depth = next_leg;
    take_leg(++r);
  }
  if (depth > first_stop_) e_.load_travel_segment(depth, first_stop_, rate_);

  e_.switch_stop_extended = 0;
  double stop = first_stop_;
  for (;;) {
    e_.stop_mix = e_.current_mix;
    switch_to_leg_at(stop);
    if (e_.vpm_b) e_.boyle_compensation(e_.walk.boyle_first_stop, stop, step_);
    e_.min_stop_now = e_.min_stop_at(stop);
    if (!e_.make_stop(stop, step_)) return false;
    const double next = stop - step_;
    if (next <= 0) return true;
    e_.load_travel_segment(stop, next, rate_);
    progress_call();
    stop = next;
  }
}

bool ScheduleDriver::settled() {
  const double deco_time = e_.run_time - e_.walk.deco_start_time;
  e_.surface_phase_volume_times();
  CompartmentArray totals;
  for (int i = 0; i < kCompartments; ++i) totals[i] = e_.state.phase_volume_time[i] + deco_time;
  bool settled = false;
  for (int i = 0; i < 12 && !settled; ++i) {
    settled = std::fabs(totals[i] - previous_totals_[i]) < 1.00001;
  }
  if (deco_time - 0.001 > previous_deco_time_) settled = true;
  previous_deco_time_ = deco_time;
  if (settled) return true;

  if (!e_.relax_gradients(deco_time)) return false;
  previous_totals_ = totals;
  e_.state.p_n2 = dive_start_n2_;
  e_.state.p_he = dive_start_he_;
  first_pass_ = false;
  return false;
}

bool ScheduleDriver::final_pass() {
  WalkState& walk = e_.walk;
  e_.state.p_n2 = start_n2_;
  e_.state.p_he = start_he_;
  if (e_.vpm_be_applies()) e_.vpm_be_time_factor_update(e_.run_time - walk.deco_start_time);
  e_.run_time = start_run_time_;
  e_.segment_number = start_segment_number_;

  const int n = e_.ascent_leg_count;
  take_leg(1);
  e_.switch_stop_extended = 0;
  double stop = first_stop_;
  double depth = e_.ascent_legs[1].depth;
  walk.stops_made = false;
  walk.previous_stop_end = 0;
  walk.stop_count = 0;
  e_.long_stop_seen = e_.deep_min_stop_time == 0.0;
  e_.min_stop_now = e_.min_stop_at(first_stop_);
  e_.previous_stop_done = 0;

  for (bool first_iteration = true;; first_iteration = false) {
    if (first_iteration && n > 1 && e_.ascent_legs[2].depth > first_stop_) {
      for (int i = 2; i <= n; ++i) {
        const double leg_depth = e_.ascent_legs[static_cast<std::size_t>(i)].depth;
        if (!(leg_depth > stop)) continue;
        stop = leg_depth;
        e_.load_travel_segment(depth, stop, rate_);
        const BreathedGas gas = e_.loop_mix_at_depth(e_.current_mix, 2, depth);
        exposure(depth, stop, e_.segment_time, gas);
        account_gas(depth, stop, e_.segment_time, false, e_.current_mix);
        add_row("Asc", stop, 0.0, gas, false);
        take_leg(i);
        depth = stop;
        stop = first_stop_;
        e_.min_stop_now = e_.min_stop_at(first_stop_);
      }
    }
    e_.load_travel_segment(depth, stop, rate_);
    e_.update_max_gradient(stop);
    const BreathedGas gas = e_.loop_mix_at_depth(e_.current_mix, 2, depth);
    exposure(depth, stop, e_.segment_time, gas);
    account_gas(depth, stop, e_.segment_time, stop < first_stop_, e_.current_mix);
    if (depth > first_stop_) add_row("Asc", stop, 0.0, gas, false);
    if (stop <= 0) {
      add_row("Sfc", 0.0, 0.0, gas, false);
      return true;
    }
    if (!final_stop(stop)) return false;
    progress_call();
    depth = stop;
    stop = stop - step_;
  }
}

// One stop of the final pass, written as a row unless it lasted no time.
bool ScheduleDriver::final_stop(double depth) {
  WalkState& walk = e_.walk;
  e_.stop_mix = e_.current_mix;
  switch_to_leg_at(depth);
  e_.set_accel_allowance(depth);
  if (e_.vpm_b) e_.boyle_compensation(walk.boyle_first_stop, depth, step_);
  e_.min_stop_now = e_.min_stop_at(depth);
  if (!e_.make_stop(depth, step_)) return false;
  const double shown = shown_stop_time();
  const BreathedGas gas = e_.loop_mix_at_depth(e_.current_mix, 2, depth);
  exposure(depth, depth, e_.segment_time, gas);
  account_gas(depth, depth, e_.segment_time, depth < first_stop_, e_.current_mix);
  if (e_.segment_time > 0) add_row("Stp", depth, shown, gas, true);
  return true;
}

void ScheduleDriver::ascent_without_stops() {
  e_.state.p_n2 = start_n2_;
  e_.state.p_he = start_he_;
  e_.run_time = start_run_time_;
  e_.segment_number = start_segment_number_;
  const int n = e_.ascent_leg_count;
  BreathedGas gas;
  for (int r = 1; r <= n; ++r) {
    const AscentLeg& leg = e_.ascent_legs[static_cast<std::size_t>(r)];
    e_.current_mix = leg.mix;
    e_.select_breathing(leg.setpoint);
    const double from = leg.depth;
    const double to = r < n ? e_.ascent_legs[static_cast<std::size_t>(r + 1)].depth : 0.0;
    const double minutes = -((from - to) / leg.rate);
    e_.load_travel_segment(from, to, leg.rate);
    gas = e_.loop_mix_at_depth(e_.current_mix, 2, from);
    if (to > 0) add_row("Asc", to, 0.0, gas, false);
    exposure(from, to, minutes, gas);
    account_gas(from, to, minutes, false, e_.current_mix);
  }
  add_row("Sfc", 0.0, 0.0, gas, false);
}

void ScheduleDriver::progress_call() {
  if (!e_.progress_callback) return;
  if (e_.progress_total == 0) {
    const long long total = truncate_whole((4.0 / step_) * first_stop_);
    e_.progress_total = static_cast<std::int32_t>(std::clamp<long long>(total, 0, INT32_MAX));
  }
  e_.progress_count += 1;
  e_.progress_callback(e_.progress_total, e_.progress_count);
}

bool ScheduleDriver::complete() {
  if (!e_.results_finite()) return e_.fail(kNotANumberMessage);
  e_.fill_snapshot(plan_);
  e_.dive_otu = e_.walk.otu;
  return true;
}

}  // namespace brennic
