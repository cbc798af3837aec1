#include "results/schedule_row.h"

#include <cmath>
#include <cstring>

#include "plan/number_ops.h"
#include "results/number_text.h"

namespace brennic {

namespace {

bool is_travel_or_surface(const char* label) {
  return std::strcmp(label, "Asc") == 0 || std::strcmp(label, "Des") == 0 ||
         std::strcmp(label, "Sfc") == 0;
}

}  // namespace

std::string depth_text(double depth) {
  if (depth == std::trunc(depth)) return format_int(truncate_whole(depth));
  return format_fixed(depth, 1);
}

std::string format_minutes(double minutes, bool with_seconds) {
  const long long whole = truncate_whole(minutes);
  if (!with_seconds) return format_int(whole);
  const long long seconds = round_half_up(fraction_part(minutes) * 0.6 * 100);
  if (seconds == 60) {
    std::string text = format_int(whole + 1);
    text += ":00";
    return text;
  }
  std::string text = format_int(whole);
  text += seconds < 10 ? ":0" : ":";
  text += format_int(seconds);
  return text;
}

std::string mix_text(double f_o2, double f_he) {
  std::string text = format_int(round_half_up(f_o2 * 100));
  if (f_he > 0) {
    text += '/';
    text += format_int(round_half_up(f_he * 100));
  }
  return text;
}

ScheduleRow format_schedule_row(const RowValues& v, double min_stop_now) {
  static const std::string kNone = "-";
  const bool time_seconds = !(min_stop_now >= 1.0 && v.time >= 10.0);
  const bool run_seconds = min_stop_now < 1.0;
  const bool no_gas_values = is_travel_or_surface(v.label);
  return ScheduleRow{
      v.label,
      v.depth == 0.0 ? kNone : depth_text(v.depth),
      v.time == 0.0 ? kNone : format_minutes(v.time, time_seconds),
      format_minutes(v.run_time, run_seconds),
      v.mix_text,
      no_gas_values ? kNone : format_fixed(v.ppo2, 2),
      no_gas_values ? kNone : format_int(truncate_whole(v.end)),
      v.extra == 0.0 ? kNone : format_int(truncate_whole(v.extra)),
  };
}

}  // namespace brennic
