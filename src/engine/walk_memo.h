#pragma once

#include <array>
#include <cstdint>

#include "engine/deco_engine.h"

namespace brennic {

// What the profile walk leaves behind. A walk without ascents between
// levels reads nothing that the critical-volume repetition changes, so every
// pass would repeat the first one's results exactly; they are kept and put
// back instead of being worked out again.
class WalkMemo {
 public:
  bool holds() const { return holds_; }
  void forget() { holds_ = false; }
  void keep(const DecoEngine& engine, const DivePlan& plan);
  // Puts the kept results back; the rows the walk wrote are still in place.
  void restore(DecoEngine& engine, DivePlan& plan) const;

 private:
  bool holds_ = false;
  CompartmentArray p_he_{}, p_n2_{}, p_he_start_{}, p_n2_start_{};
  CompartmentArray onset_amb_pressure_{}, onset_gas_tension_{};
  CompartmentArray max_crush_he_{}, max_crush_n2_{};
  double run_time_ = 0.0;
  double segment_time_ = 0.0;
  std::int32_t segment_number_ = 0;
  std::uint8_t constant_depth_flag_ = 0;
  WalkState walk_;
  int current_mix_ = 1;
  double setpoint_ = 0.0;
  double min_stop_now_ = 1.0;
  std::array<double, kMaxMixes> gas_used_{};
};

}  // namespace brennic
