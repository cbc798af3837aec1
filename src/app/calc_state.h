#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brennic {

// The page lines and surface interval of the last successful Calc: what Save
// writes to the log, whatever has been edited on the page since.
struct CalculatedDive {
  std::vector<std::string> level_lines;
  std::vector<std::string> deco_lines;
  std::int32_t surface_interval = 0;  // minutes
};

// The frame's record of the last Calc: whether it produced a schedule and
// whether that schedule has already been saved.
struct CalcState {
  bool plan_calculated = false;
  bool saved_since_calculation = false;
  CalculatedDive dive;

  void begin_calculation() {
    plan_calculated = false;
    saved_since_calculation = false;
  }
  void end_calculation(bool succeeded) { plan_calculated = succeeded; }
};

}  // namespace brennic
