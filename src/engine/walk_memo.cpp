#include "engine/walk_memo.h"

namespace brennic {

void WalkMemo::keep(const DecoEngine& e, const DivePlan& plan) {
  p_he_ = e.state.p_he;
  p_n2_ = e.state.p_n2;
  p_he_start_ = e.state.p_he_start;
  p_n2_start_ = e.state.p_n2_start;
  onset_amb_pressure_ = e.state.onset_amb_pressure;
  onset_gas_tension_ = e.state.onset_gas_tension;
  max_crush_he_ = e.state.max_crush_he;
  max_crush_n2_ = e.state.max_crush_n2;
  run_time_ = e.run_time;
  segment_time_ = e.segment_time;
  segment_number_ = e.segment_number;
  constant_depth_flag_ = e.constant_depth_flag;
  walk_ = e.walk;
  current_mix_ = e.current_mix;
  setpoint_ = e.setpoint;
  min_stop_now_ = e.min_stop_now;
  for (int k = 0; k < plan.mix_count; ++k) gas_used_[k] = plan.mixes[k].gas_used;
  holds_ = true;
}

void WalkMemo::restore(DecoEngine& e, DivePlan& plan) const {
  e.state.p_he = p_he_;
  e.state.p_n2 = p_n2_;
  e.state.p_he_start = p_he_start_;
  e.state.p_n2_start = p_n2_start_;
  e.state.onset_amb_pressure = onset_amb_pressure_;
  e.state.onset_gas_tension = onset_gas_tension_;
  e.state.max_crush_he = max_crush_he_;
  e.state.max_crush_n2 = max_crush_n2_;
  e.run_time = run_time_;
  e.segment_time = segment_time_;
  e.segment_number = segment_number_;
  e.constant_depth_flag = constant_depth_flag_;
  e.walk = walk_;
  e.current_mix = current_mix_;
  e.select_breathing(setpoint_);
  e.min_stop_now = min_stop_now_;
  for (int k = 0; k < plan.mix_count; ++k) plan.mixes[k].gas_used = gas_used_[k];
}

}  // namespace brennic
