#pragma once

namespace brennic {

// The frame's record of the last Calc: whether it produced a schedule and
// whether that schedule has already been saved.
struct CalcState {
  bool plan_calculated = false;
  bool saved_since_calculation = false;

  void begin_calculation() {
    plan_calculated = false;
    saved_since_calculation = false;
  }
  void end_calculation(bool succeeded) { plan_calculated = succeeded; }
};

}  // namespace brennic
