#pragma once

#include <string>

namespace brennic {

// One result row, formatted once when it is added.
struct ScheduleRow {
  std::string label;
  std::string depth_text;
  std::string time_text;
  std::string run_text;
  std::string mix_text;
  std::string ppo2_text;
  std::string end_text;
  std::string extra_text;
};

struct RowValues {
  const char* label = "";
  double depth = 0.0;
  double time = 0.0;
  double run_time = 0.0;
  std::string mix_text;
  double ppo2 = 0.0;
  double end = 0.0;
  double extra = 0.0;
};

// Texts of a row; min_stop_now decides whether the times show seconds.
ScheduleRow format_schedule_row(const RowValues& values, double min_stop_now);

// "%d" of a whole depth, "%.1f" of any other.
std::string depth_text(double depth);

// Whole minutes, optionally ":ss".
std::string format_minutes(double minutes, bool with_seconds);

// "21/35", or the oxygen percentage alone when there is no helium.
std::string mix_text(double f_o2, double f_he);

}  // namespace brennic
