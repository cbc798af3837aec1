#include "plan/line_forms.h"

#include "plan/decimal_text.h"
#include "plan/text_ops.h"

namespace brennic {
namespace {

std::string joined(std::initializer_list<std::string_view> parts) {
  std::string line;
  bool first = true;
  for (const std::string_view part : parts) {
    if (!first) line += ", ";
    line += part;
    first = false;
  }
  return line;
}

std::string_view time_part(std::string_view time) { return time == "0" ? std::string_view("-") : time; }

}  // namespace

std::string mix_text(std::string_view o2, std::string_view he) {
  std::string text(o2);
  if (he == "0") return text;
  text += '/';
  text += he;
  return text;
}

std::string level_line(std::string_view depth, std::string_view time, std::string_view mix) {
  return joined({depth, time_part(time), mix});
}

std::string ccr_level_line(std::string_view depth, std::string_view time, std::string_view mix,
                           std::string_view setpoint_or_mark) {
  return joined({depth, time_part(time), mix, setpoint_or_mark});
}

std::string deco_gas_line(std::string_view mix, std::string_view switch_depth, bool metric) {
  std::string line(mix);
  if (switch_depth.empty()) return line;
  line += ' ';
  line += switch_depth;
  line += metric ? "m" : "ft";
  return line;
}

std::string rate_line(std::string_view from_depth, std::string_view to_depth, std::string_view rate) {
  std::string line(from_depth);
  line += '-';
  line += to_depth;
  line += ", ";
  line += rate;
  return line;
}

RateLineNumbers read_rate_line(std::string_view line) {
  const auto range_and_rate = split_at(',', line);
  std::string rate = range_and_rate[1];
  trim_leading(' ', rate);
  const auto range = split_at('-', range_and_rate[0]);
  return {parse_decimal(range[0]), parse_decimal(range[1]), parse_decimal(rate)};
}

}  // namespace brennic
