#include <algorithm>
#include <cmath>

#include "engine/schedule_driver.h"
#include "engine/stop_depth.h"
#include "results/number_text.h"
#include "results/oxygen_exposure.h"
#include "results/row_values.h"

namespace brennic {

void ScheduleDriver::pass_start() {
  e_.nonfinite_seen_ = false;
  e_.run_time = 0;
  e_.segment_number = 0;
  e_.min_stop_now = e_.min_stop_time;
  if (e_.row_count > e_.row_mark) {
    e_.row_count = e_.row_mark;
    e_.rows.resize(static_cast<std::size_t>(e_.row_mark));
  }
  e_.walk = WalkState{};
  e_.walk.cns = e_.cns_at_start;
  for (int k = 0; k < plan_.mix_count; ++k) plan_.mixes[static_cast<std::size_t>(k)].gas_used = 0.0;
}

bool ScheduleDriver::profile_walk() {
  for (int index = 0; index < plan_.segment_count; ++index) {
    const PlanSegment& leg = plan_.segments[static_cast<std::size_t>(index)];
    if (leg.kind == SegmentKind::ascent_leg) continue;
    e_.current_mix = leg.mix + 1;
    e_.select_breathing(leg.setpoint);
    if (leg.from_depth == leg.to_depth) {
      if (!level(leg)) return false;
    } else if (leg.to_depth < leg.from_depth) {
      e_.walk.ascent_end_depth = leg.to_depth;
      e_.long_stop_seen = e_.deep_min_stop_time == 0.0;
      e_.previous_stop_done = 0;
      e_.walk.profile_has_ascent = true;
      e_.walk.last_travel_was_ascent = true;
      if (!stops_between_levels(index, leg)) return false;
    } else {
      e_.min_stop_now = e_.min_stop_time;
      if (e_.walk.last_travel_was_ascent) {
        e_.walk.last_travel_was_ascent = false;
        e_.walk.stops_made = false;
        e_.walk.interlevel_stop_mark = 0;
        e_.walk.resume_stop_depth = 0;
      }
      travel_without_stops(leg, "Des");
    }
  }
  return true;
}

void ScheduleDriver::travel_without_stops(const PlanSegment& leg, const char* label) {
  e_.load_travel_segment(leg.from_depth, leg.to_depth, leg.rate);
  BreathedGas gas;
  if (leg.to_depth > leg.from_depth) {
    e_.update_crushing_pressures(leg.from_depth, leg.to_depth, leg.rate);
    gas = e_.loop_mix_at_depth(e_.current_mix, 0, leg.from_depth);
  } else {
    e_.walk.interlevel_time += e_.segment_time;
    gas = e_.loop_mix_at_depth(e_.current_mix, 2, leg.from_depth);
  }
  exposure(leg.from_depth, leg.to_depth, e_.segment_time, gas);
  account_gas(leg.from_depth, leg.to_depth, e_.segment_time, false, leg.mix + 1);
  add_row(label, leg.to_depth, 0.0, gas, false);
}

bool ScheduleDriver::level(const PlanSegment& leg) {
  e_.walk.stops_made = false;
  const double end = leg.end_run_time + e_.walk.interlevel_time;
  if (end < e_.run_time) {
    return e_.fail("Segment time for the " + format_int(truncate_whole(leg.from_depth)) +
                   " level is too short.  It does not allow sufficient time for descent/ascent.");
  }
  e_.load_level_segment(leg.from_depth, end);
  const BreathedGas gas = e_.loop_mix_at_depth(e_.current_mix, 1, leg.from_depth);
  exposure(leg.from_depth, leg.from_depth, e_.segment_time, gas);
  account_gas(leg.from_depth, leg.from_depth, e_.segment_time, false, leg.mix + 1);
  add_row("Lvl", leg.from_depth, e_.segment_time, gas, true);
  return true;
}

bool ScheduleDriver::stops_between_levels(int index, const PlanSegment& leg) {
  const double from = leg.from_depth;
  const double to = leg.to_depth;
  WalkState& walk = e_.walk;
  if (first_pass_) {
    e_.regenerate_nuclei(e_.run_time);
    e_.compute_initial_gradients();
    if (from > e_.deco_zone_start) {
      const DecoZone zone = e_.find_deco_zone_start(from, leg.rate);
      e_.deco_zone_start = zone.depth;
      e_.zone_compartment = zone.first_compartment;
    }
  }
  double ceiling;
  if (e_.vpm_b && from > e_.deco_zone_start) {
    ceiling = e_.compute_ceiling_from(e_.zone_compartment);
    walk.boyle_first_stop = ceiling;
    walk.deco_start_time = e_.run_time;
  } else {
    ceiling = e_.compute_ceiling();
  }
  if (from > ceiling && !e_.project_ascent(from, leg.rate, 1.0, ceiling)) return false;
  if (e_.vpm_be_applies()) e_.vpm_be_first_stop_factor(walk.boyle_first_stop);

  double step = plan_.stop_step;
  if (plan_.deep_step_depth < ceiling) step = step * 2.0;
  double stop = round_up_to_step(ceiling, step);
  if (walk.stops_made && walk.resume_stop_depth > 0) stop = walk.resume_stop_depth;
  if (walk.interlevel_stop_mark == 0) stop = stop - step;

  if (stop <= to + 0.001 && !walk.stops_made) {
    walk.interlevel_stop_mark = std::max(walk.interlevel_stop_mark, std::max(stop, 0.0));
    travel_without_stops(leg, "Asc");
    return true;
  }
  // Already beyond the ceiling at the start of the ascent: the first stop is
  // made where the diver is, as the final ascent does after an ascent.
  if (stop > from) stop = from;

  if (!walk.stops_made) walk.previous_stop_end = 0;
  walk.interlevel_stop_mark = std::max(walk.interlevel_stop_mark, stop);
  double depth = from;
  const BreathedGas gas = e_.loop_mix_at_depth(e_.current_mix, 2, from);
  while (stop - to > -0.001) {
    if (std::fabs(depth - stop) > 0.001) {
      e_.load_travel_segment(depth, stop, leg.rate);
      walk.interlevel_time += e_.segment_time;
      exposure(depth, stop, e_.segment_time, gas);
      account_gas(depth, stop, e_.segment_time, depth - step == stop, leg.mix + 1);
    }
    if (std::fabs(stop - to) < 0.001) {
      if (!level_before_next_ascent_check(index, ceiling, stop, step)) return false;
      walk.stops_made = true;
      return true;
    }
    if (!walk.stops_made) add_row("Asc", stop, 0.0, gas, false);
    e_.stop_mix = e_.current_mix;
    e_.update_max_gradient(stop);
    if (e_.vpm_b) e_.boyle_compensation(walk.boyle_first_stop, stop, step);
    e_.min_stop_now = e_.min_stop_at(stop);
    if (!e_.make_stop(stop, step)) return false;
    walk.interlevel_time += e_.segment_time;
    const double shown = shown_stop_time();
    exposure(stop, stop, e_.segment_time, gas);
    account_gas(stop, stop, e_.segment_time, true, e_.current_mix);
    add_row("Stp", stop, shown, gas, true);
    depth = stop;
    stop = stop - step;
    walk.stops_made = true;
    walk.resume_stop_depth = stop;
  }
  return true;
}

// Arriving at the depth of a level that is followed by a further ascent:
// its minutes must cover the decompression needed there.
bool ScheduleDriver::level_before_next_ascent_check(int index, double ceiling, double depth,
                                                    double step) {
  if (index + 2 >= plan_.segment_count) return true;
  const PlanSegment& level = plan_.segments[static_cast<std::size_t>(index + 1)];
  const PlanSegment& after = plan_.segments[static_cast<std::size_t>(index + 2)];
  if (level.kind != SegmentKind::level || after.kind == SegmentKind::level ||
      !(after.to_depth < after.from_depth)) {
    return true;
  }
  const double available = level.end_run_time + e_.walk.interlevel_time - e_.run_time;
  bool too_short = false;
  if (available > 0 && !e_.level_check(ceiling, depth, step, available, level, too_short)) {
    return false;
  }
  if (too_short) {
    const PlanMix& mix = plan_.mixes[static_cast<std::size_t>(level.mix)];
    return e_.fail("The time in the segment at " + format_int(truncate_whole(level.from_depth)) +
                   " on " + mix_text(mix.f_o2, mix.f_he) + " for " +
                   format_int(truncate_whole(available)) +
                   " mins is shorter than, or equal to, the required deco time at this level.  "
                   "Remove this segment and recalculate dive.");
  }
  e_.long_stop_seen = e_.deep_min_stop_time == 0.0;
  e_.previous_stop_done = 0;
  return true;
}

// The first stop of a sequence shows the stop alone; every later one also
// the ascent from the stop before it.
double ScheduleDriver::shown_stop_time() {
  WalkState& walk = e_.walk;
  const double shown =
      walk.previous_stop_end == 0 ? e_.segment_time : e_.run_time - walk.previous_stop_end;
  walk.previous_stop_end = e_.run_time;
  return shown;
}

void ScheduleDriver::exposure(double from, double to, double minutes, const BreathedGas& gas) {
  const AmbientScale scale{e_.altitude_offset, e_.barometric_pressure, e_.units_per_atm};
  if (e_.ccr_active) {
    add_ccr_exposure(scale, e_.setpoint, from, to, minutes, e_.walk.cns, e_.walk.otu);
  } else {
    add_oc_exposure(scale, from, to, minutes, gas.o2, e_.walk.cns, e_.walk.otu);
  }
}

void ScheduleDriver::account_gas(double from, double to, double minutes, bool deco, int mix) {
  if (e_.breathing_mode != kBreathingOpenCircuit && !e_.oc_bailout_active) return;
  const double rate = deco ? e_.deco_rmv : e_.bottom_rmv;
  const double mean = std::fabs(from - to) < 0.001
                          ? from
                          : std::min(from, to) + (std::max(from, to) - std::min(from, to)) * 0.5;
  const double p = (e_.altitude_offset + e_.barometric_pressure + mean) / e_.units_per_atm;
  plan_.mixes[static_cast<std::size_t>(mix - 1)].gas_used += p * (rate * minutes);
}

void ScheduleDriver::add_row(const char* label, double depth, double time, const BreathedGas& gas,
                             bool with_gas_values) {
  RowValues values;
  values.label = label;
  values.depth = depth;
  values.time = time;
  values.run_time = e_.run_time;
  values.mix_text = format_mix(e_, gas, e_.current_mix);
  if (with_gas_values) {
    values.ppo2 = row_ppo2(e_, depth, gas);
    values.end = static_cast<double>(equivalent_narcotic_depth(e_, depth, gas));
  }
  e_.add_schedule_row(values);
}

}  // namespace brennic
