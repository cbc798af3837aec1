#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/model/schedule_driver.h"
#include "plan/number_ops.h"

namespace brennic {

// Makes leg `number` (1-based) the one in force: its mix, breathing, rate and stop size.
void ScheduleDriver::take_leg(int number) {
  const AscentLeg& leg = m_.tables.ascent_legs[static_cast<std::size_t>(number)];
  state_.pass.current_mix = leg.mix;
  m_.select_breathing(leg.setpoint);
  state_.final_ascent.rate = leg.rate;
  state_.final_ascent.step = leg.stop_step;
}

// The last leg from leg 2 on that starts at or below `depth`; none keeps the current one.
void ScheduleDriver::switch_to_leg_at(double depth) {
  const PlanTables& tables = m_.tables;
  int in_force = 0;
  for (int i = 2; i <= tables.ascent_leg_count; ++i) {
    if (tables.ascent_legs[static_cast<std::size_t>(i)].depth >= depth) in_force = i;
  }
  if (in_force != 0) take_leg(in_force);
}

double ScheduleDriver::all_mix_switch_depth() const {
  const PlanTables& tables = m_.tables;
  const int n = tables.ascent_leg_count;
  if (!m_.settings.all_mix_changes || n < 2) return 0;
  for (int i = 2; i <= n; ++i) {
    if (tables.ascent_legs[static_cast<std::size_t>(i)].mix != tables.ascent_legs[1].mix) {
      return tables.ascent_legs[static_cast<std::size_t>(i)].depth;
    }
  }
  return 0;
}

void ScheduleDriver::ascend_to_first_stop() {
  const PlanTables& tables = m_.tables;
  const FinalAscentState& ascent = state_.final_ascent;
  const int n = tables.ascent_leg_count;
  const double start = tables.ascent_legs[1].depth;
  int r = 1;
  for (int i = 1; i <= n; ++i) {
    if (tables.ascent_legs[static_cast<std::size_t>(i)].depth >= start) r = i;
  }
  take_leg(r);
  double depth = start;
  while (r < n && ascent.first_stop < tables.ascent_legs[static_cast<std::size_t>(r + 1)].depth) {
    const double next_leg = tables.ascent_legs[static_cast<std::size_t>(r + 1)].depth;
    m_.load_travel_segment(depth, next_leg, ascent.rate);
    depth = next_leg;
    take_leg(++r);
  }
  if (depth > ascent.first_stop) m_.load_travel_segment(depth, ascent.first_stop, ascent.rate);
}

// Back to where the final ascent starts: its tensions and clock.
void ScheduleDriver::restart_final_ascent() {
  const AscentStart& start = state_.final_ascent.start;
  PassState& pass = state_.pass;
  pass.p_n2 = start.p_n2;
  pass.p_he = start.p_he;
  pass.run_time = start.run_time;
  pass.segment_number = start.segment_number;
}

bool ScheduleDriver::write_final_ascent() {
  PassState& pass = state_.pass;
  WalkState& walk = pass.walk;
  const FinalAscentState& ascent = state_.final_ascent;
  const PlanTables& tables = m_.tables;
  const int n = tables.ascent_leg_count;
  take_leg(1);
  state_.switch_stop_extended = 0;
  double stop = ascent.first_stop;
  double depth = tables.ascent_legs[1].depth;
  walk.stops_made = false;
  walk.previous_stop_end = 0;
  walk.stop_count = 0;
  state_.long_stop_seen = m_.settings.deep_min_stop_time == 0.0;
  pass.min_stop_now = m_.min_stop_at(ascent.first_stop);
  state_.previous_stop_done = 0;

  for (bool first_iteration = true;; first_iteration = false) {
    if (first_iteration && n > 1 && tables.ascent_legs[2].depth > ascent.first_stop) {
      for (int i = 2; i <= n; ++i) {
        const double leg_depth = tables.ascent_legs[static_cast<std::size_t>(i)].depth;
        if (!(leg_depth > stop)) continue;
        stop = leg_depth;
        m_.load_travel_segment(depth, stop, ascent.rate);
        const BreathedGas gas = m_.loop_mix_at_depth(pass.current_mix, depth);
        exposure(depth, stop, pass.segment_time, gas);
        account_gas(depth, stop, pass.segment_time, false, pass.current_mix);
        add_row(RowKind::ascent, depth, stop, 0.0, gas, false);
        take_leg(i);
        depth = stop;
        stop = ascent.first_stop;
        pass.min_stop_now = m_.min_stop_at(ascent.first_stop);
      }
    }
    m_.load_travel_segment(depth, stop, ascent.rate);
    m_.update_max_gradient(stop);
    const BreathedGas gas = m_.loop_mix_at_depth(pass.current_mix, depth);
    exposure(depth, stop, pass.segment_time, gas);
    account_gas(depth, stop, pass.segment_time, stop < ascent.first_stop, pass.current_mix);
    if (depth > ascent.first_stop) add_row(RowKind::ascent, depth, stop, 0.0, gas, false);
    if (stop <= 0) {
      add_row(RowKind::surface, depth, 0.0, 0.0, gas, false);
      return true;
    }
    if (!final_stop(stop)) return false;
    progress_call();
    depth = stop;
    stop = stop - ascent.step;
  }
}

// One stop of the final ascent, written as a row unless it lasted no time.
bool ScheduleDriver::final_stop(double depth) {
  PassState& pass = state_.pass;
  state_.stop_mix = pass.current_mix;
  switch_to_leg_at(depth);
  const double step = state_.final_ascent.step;  // of the leg in force at the stop
  double ceiling = 0.0;
  if (!hold_final_stop(depth, step, ceiling)) return false;
  const double shown = shown_stop_time();
  const BreathedGas gas = m_.loop_mix_at_depth(pass.current_mix, depth);
  exposure(depth, depth, pass.segment_time, gas);
  account_gas(depth, depth, pass.segment_time, depth < state_.final_ascent.first_stop,
              pass.current_mix);
  if (pass.segment_time > 0) add_row(RowKind::stop, depth, depth, shown, gas, true, ceiling);
  return true;
}

void ScheduleDriver::ascent_without_stops() {
  restart_final_ascent();
  PassState& pass = state_.pass;
  const PlanTables& tables = m_.tables;
  const int n = tables.ascent_leg_count;
  BreathedGas gas;
  double from = 0.0;
  for (int r = 1; r <= n; ++r) {
    const AscentLeg& leg = tables.ascent_legs[static_cast<std::size_t>(r)];
    pass.current_mix = leg.mix;
    m_.select_breathing(leg.setpoint);
    from = leg.depth;
    const double to = r < n ? tables.ascent_legs[static_cast<std::size_t>(r + 1)].depth : 0.0;
    const double minutes = -((from - to) / leg.rate);
    m_.load_travel_segment(from, to, leg.rate);
    gas = m_.loop_mix_at_depth(pass.current_mix, from);
    if (to > 0) add_row(RowKind::ascent, from, to, 0.0, gas, false);
    exposure(from, to, minutes, gas);
    account_gas(from, to, minutes, false, pass.current_mix);
  }
  add_row(RowKind::surface, from, 0.0, 0.0, gas, false);
}

void ScheduleDriver::progress_call() {
  if (!progress_) return;
  if (state_.progress_total == 0) {
    const FinalAscentState& ascent = state_.final_ascent;
    const long long total = truncate_whole((4.0 / ascent.step) * ascent.first_stop);
    state_.progress_total = static_cast<std::int32_t>(std::clamp<long long>(total, 0, INT32_MAX));
  }
  state_.progress_count += 1;
  progress_(state_.progress_total, state_.progress_count);
}

}  // namespace brennic
