#include "plan/line_fields.h"

#include <cstddef>

#include "plan/decimal_text.h"
#include "plan/number_ops.h"

namespace brennic {
namespace {

constexpr std::string_view kPartSeparator = ", ";
constexpr std::size_t kNpos = std::string_view::npos;

std::string_view before(std::string_view text, std::size_t end) { return text.substr(0, end); }

std::string_view after(std::string_view text, std::size_t position, std::size_t length) {
  return position == kNpos ? std::string_view{} : text.substr(position + length);
}

// The three leading parts of a line; part 3 ends at the next ", " or, when
// none follows, at the first blank.
struct LineParts {
  std::string_view first;
  std::string_view second;
  std::string_view third;
};

LineParts line_parts(std::string_view line) {
  const std::size_t first_cut = line.find(kPartSeparator);
  if (first_cut == kNpos) return {line, line, before(line, line.find(' '))};
  const std::string_view rest = after(line, first_cut, kPartSeparator.size());
  const std::size_t second_cut = rest.find(kPartSeparator);
  if (second_cut == kNpos) return {before(line, first_cut), rest, {}};
  const std::string_view tail = after(rest, second_cut, kPartSeparator.size());
  const std::size_t third_cut = tail.find(kPartSeparator);
  const std::string_view third = third_cut == kNpos ? before(tail, tail.find(' ')) : before(tail, third_cut);
  return {before(line, first_cut), before(rest, second_cut), third};
}

std::size_t nth_separator(std::string_view line, int n) {
  std::size_t position = kNpos;
  for (int i = 0; i < n; ++i) {
    position = line.find(kPartSeparator, position == kNpos ? 0 : position + kPartSeparator.size());
    if (position == kNpos) break;
  }
  return position;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != kNpos; }

std::string_view setpoint_field(std::string_view line) {
  const std::string_view after_second = after(line, nth_separator(line, 2), kPartSeparator.size());
  if (contains(after_second, "SCR") || contains(after_second, "OC")) return {};
  return after(line, nth_separator(line, 3), kPartSeparator.size());
}

std::string_view switch_depth_field(std::string_view line) {
  const std::size_t last_cut = line.rfind(kPartSeparator);
  const std::string_view last_part = last_cut == kNpos ? line : after(line, last_cut, kPartSeparator.size());
  return after(last_part, last_part.find(' '), 1);
}

std::string_view field_of(std::string_view line, int n) {
  const LineParts parts = line_parts(line);
  switch (n) {
    case kFieldDepth: return parts.first;
    case kFieldTime: return parts.second;
    case kFieldO2: return before(parts.third, parts.third.find('/'));
    case kFieldHe: return after(parts.third, parts.third.find('/'), 1);
    case kFieldMix: return parts.third;
    case kFieldSetpoint: return setpoint_field(line);
    case kFieldSwitchDepth: return switch_depth_field(line);
    default: return {};
  }
}

std::string without_unit(std::string_view line) {
  std::string cut(line);
  cut_unit_suffix(cut);
  return cut;
}

}  // namespace

void cut_unit_suffix(std::string& line) {
  if (const std::size_t feet = line.find("ft"); feet != std::string::npos) line.erase(feet);
  if (const std::size_t metres = line.find('m'); metres != std::string::npos) line.erase(metres);
}

std::string line_field(std::string_view line, int n) {
  return std::string(field_of(without_unit(line), n));
}

double line_number(std::string_view line, int n) {
  const std::string field = line_field(line, n);
  return field.empty() || field == "-" ? 0.0 : parse_decimal(field);
}

int line_int(std::string_view line, int n) { return truncate_to_int(line_number(line, n)); }

PlanLevel parse_level(std::string_view line) {
  PlanLevel level;
  level.depth = line_number(line, kFieldDepth);
  level.time = line_number(line, kFieldTime);
  level.o2_percent = line_number(line, kFieldO2);
  level.he_percent = line_number(line, kFieldHe);
  level.setpoint = line_number(line, kFieldSetpoint);
  level.switch_depth = line_number(line, kFieldSwitchDepth);
  const std::string cut = without_unit(line);
  level.scr_mark = contains(cut, "SCR");
  level.oc_mark = contains(cut, "OC");
  if (level.scr_mark) {
    level.setpoint = kSemiClosedSetpoint;
  } else if (level.oc_mark) {
    level.setpoint = kBailoutSetpoint;
  }
  return level;
}

}  // namespace brennic
