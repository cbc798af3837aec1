#include <cmath>

#include "engine/compartment_tables.h"
#include "engine/deco_engine.h"
#include "engine/engine_limits.h"
#include "engine/gas_equations.h"
#include "plan/number_ops.h"
#include "results/schedule_row.h"

namespace brennic {

bool DecoEngine::make_stop(double stop_depth, double step) {
  if (++walk.stop_count > kMaxStopsPerPass) return fail(kTooManyStopsMessage);
  double next = stop_depth - step;
  compute_ceiling();

  const double fraction = fraction_part(segment_time / min_stop_now);
  const bool arrived_on_the_minute =
      std::fabs(all_mix_switch_depth - stop_depth) > 0.01 && ascent_ceiling < next &&
      constant_depth_flag == 0 && segment_time >= min_stop_now &&
      (fraction < 0.001 || fraction > 0.999);
  const bool switch_already_served =
      o2_window && ascent_ceiling < next && switch_stop_extended == 1 && current_mix == stop_mix;
  if (arrived_on_the_minute || switch_already_served) {
    segment_time = 0;
    constant_depth_flag = 1;
    segment_number += 1;
    ceiling_cleared = 1;
    return true;
  }

  switch_stop_extended = 0;
  const double prev = previous_stop_done == 1 ? segment_time : 0.0;

  // The stop ends on a multiple of the minimum stop time and lasts more than 0.01 minute.
  double v = std::trunc(run_time / min_stop_now) * min_stop_now + min_stop_now;
  if (std::fabs(v - run_time) < 0.01) v = min_stop_now + v;
  segment_time = v - run_time;
  constant_depth_flag = 1;
  double stop_time = segment_time;
  segment_number += 1;
  run_time = v;

  const double p_stop = (altitude_offset + barometric_pressure) + stop_depth;
  if (next == 0) next = -altitude_offset;

  double extra = 0.0;
  double target = 0.0;
  bool adding = false;
  if (stop_mix != current_mix && extend_switch_stops) {
    extra = stop_depth > (metric ? 30.0 : 100.0) ? switch_stop_deep : switch_stop_shallow;
    if (stop_depth < (metric ? 7.0 : 21.0)) extra = 0.0;
    if (extra != 0.0) {
      adding = add_switch_time;
      target = adding ? 0.0 : (extra + v) - min_stop_now;
      switch_stop_extended = 1;
    }
  }

  const InspiredGas gas = inspired_pressures(p_stop, -1.0);
  for (;;) {
    hold_at(gas, segment_time, state.p_he, state.p_n2);
    compute_ceiling();
    const bool cleared = ascent_ceiling < (accel_allowance + next);
    ceiling_cleared = cleared ? 1 : 0;
    if (cleared && adding && target == 0) target = run_time + extra;
    if (cleared && target - run_time <= 0.01) break;
    if (std::isnan(ascent_ceiling)) return fail(kNotANumberMessage);
    if (!(stop_time <= kMaxStopMinutes)) {
      return fail("The stop at " + depth_text(stop_depth) +
                  " does not clear within 3000 minutes - check the deco gases, the last stop "
                  "depth and the stop size.");
    }
    if (!(run_time <= kMaxRunMinutes)) return fail(kTooLongMessage);
    segment_time = min_stop_now;
    stop_time = stop_time + min_stop_now;
    run_time = run_time + min_stop_now;
  }
  segment_time = stop_time;
  if (long_stop_seen == 0 && stop_time + prev > 1.99) long_stop_seen = 1;
  previous_stop_done = 1;
  return true;
}

}  // namespace brennic
