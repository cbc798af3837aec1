#pragma once

#include <string>

#include "engine/schedule.h"

namespace brennic {

// The texts of one row as the Dive Plan shows them.
struct RowTexts {
  std::string label;
  std::string depth_text;
  std::string time_text;
  std::string run_text;
  std::string mix_text;
  std::string ppo2_text;
  std::string end_text;
  std::string extra_text;
};

// "Des", "Lvl", "Asc", "Stp", "Sfc".
const char* row_label(RowKind kind);

// The texts of a row; its minimum stop time decides whether the times show seconds.
RowTexts row_texts(const ScheduleRow& row);

// Whole minutes, optionally ":ss".
std::string format_minutes(double minutes, bool with_seconds);

}  // namespace brennic
