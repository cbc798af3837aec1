#pragma once

#include <cstring>

#include "engine/schedule.h"

namespace brennic::testing {

// The same double to the bit (two NaNs of the same bits are the same).
inline bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

inline bool same_row(const ScheduleRow& a, const ScheduleRow& b) {
  return a.kind == b.kind && same_bits(a.start_depth, b.start_depth) &&
         same_bits(a.end_depth, b.end_depth) && same_bits(a.time, b.time) &&
         same_bits(a.run_time, b.run_time) && same_bits(a.f_o2, b.f_o2) &&
         same_bits(a.f_he, b.f_he) && a.mix == b.mix && a.breathing == b.breathing &&
         same_bits(a.setpoint, b.setpoint) && same_bits(a.ppo2, b.ppo2) &&
         same_bits(a.end, b.end) && a.gas_values_shown == b.gas_values_shown &&
         same_bits(a.min_stop_time, b.min_stop_time) && same_bits(a.ceiling, b.ceiling);
}

inline bool same_mix(const MixUse& a, const MixUse& b) {
  return same_bits(a.f_o2, b.f_o2) && same_bits(a.f_he, b.f_he) &&
         same_bits(a.gas_used, b.gas_used) && a.counted == b.counted;
}

// Every number of two schedules, the carried state byte for byte.
inline bool same_schedule(const Schedule& a, const Schedule& b) {
  if (a.rows.size() != b.rows.size() || a.mixes.size() != b.mixes.size()) return false;
  for (std::size_t i = 0; i < a.rows.size(); ++i) {
    if (!same_row(a.rows[i], b.rows[i])) return false;
  }
  for (std::size_t k = 0; k < a.mixes.size(); ++k) {
    if (!same_mix(a.mixes[k], b.mixes[k])) return false;
  }
  return same_bits(a.cns_before, b.cns_before) && same_bits(a.cns_after, b.cns_after) &&
         same_bits(a.otu, b.otu) && same_bits(a.deco_zone_start, b.deco_zone_start) &&
         a.metric == b.metric && a.breathing_mode == b.breathing_mode &&
         a.volume_unit == b.volume_unit &&
         std::memcmp(&a.carried_out, &b.carried_out, sizeof a.carried_out) == 0;
}

}  // namespace brennic::testing
