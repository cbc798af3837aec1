#pragma once

#include <string>
#include <string_view>

namespace brennic {

// Field numbers of a plan line ("150, 20, 15/30, 1.30", "50/10 21m").
inline constexpr int kFieldDepth = 0;
inline constexpr int kFieldTime = 1;
inline constexpr int kFieldO2 = 2;
inline constexpr int kFieldHe = 3;
inline constexpr int kFieldMix = 4;
inline constexpr int kFieldSetpoint = 5;
inline constexpr int kFieldSwitchDepth = 6;

// Cuts a deco-gas line at its unit: at the first "ft", then at the first "m"
// ("50/10 21m" becomes "50/10 21").
void cut_unit_suffix(std::string& line);

// Field n (0..6) of a plan line, read from the line cut at its unit; any
// other n gives an empty field.
std::string line_field(std::string_view line, int n);

// parse_decimal of field n; 0.0 when the field is empty or exactly "-".
double line_number(std::string_view line, int n);

// line_number truncated toward zero (saturating at the int limits).
int line_int(std::string_view line, int n);

struct PlanLevel {
  double depth = 0.0;
  double time = 0.0;
  double o2_percent = 0.0;
  double he_percent = 0.0;
  double setpoint = 0.0;  // -1.0 with the "OC" mark, -2.0 with "SCR"
  double switch_depth = 0.0;
  bool scr_mark = false;
  bool oc_mark = false;
};

inline constexpr double kBailoutSetpoint = -1.0;
inline constexpr double kSemiClosedSetpoint = -2.0;

PlanLevel parse_level(std::string_view line);

}  // namespace brennic
