#include "results/result_columns.h"

#include <cmath>

#include "plan/decimal_text.h"
#include "plan/dive_plan.h"
#include "settings_block/planner_settings.h"

namespace brennic {

bool min_stop_is_whole_minute(int min_stop_index) {
  if (min_stop_index < 0 || min_stop_index >= static_cast<int>(kMinStopTable.size())) return true;
  const double minutes = kMinStopTable[static_cast<std::size_t>(min_stop_index)];
  return minutes == std::round(minutes);
}

ResultColumns result_columns(bool metric, int breathing_mode, bool whole_minute_stops) {
  const std::string depth = metric ? "mtr" : "ft.";
  const int seconds_width = whole_minute_stops ? 0 : 10;
  return ResultColumns{{
      {"", 35, false},
      {depth, 38, true},
      {"Stop", 38 + seconds_width, true},
      {"Run", 35 + seconds_width, true},
      {breathing_mode != kBreathingOpenCircuit ? "Dil." : "Mix", 45, true},
      {breathing_mode == kBreathingClosedCircuit ? "Setpt" : "ppO2", 43, true},
      {"END", 35, true},
      {depth, 38, true},
  }};
}

std::string clean_mix_text(const std::string& mix) {
  const std::size_t slash = mix.find('/');
  if (slash != std::string::npos && slash > 0 &&
      parse_decimal(std::string_view(mix).substr(slash + 1)) == 0) {
    return mix.substr(0, slash);
  }
  return mix;
}

ResultCells result_cells(const RowTexts& row) {
  return {row.label,           row.depth_text, row.time_text, row.run_text,
          clean_mix_text(row.mix_text), row.ppo2_text, row.end_text, row.depth_text};
}

ResultCells result_cells(const ScheduleRow& row) { return result_cells(row_texts(row)); }

}  // namespace brennic
