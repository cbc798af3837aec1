#include "results/dive_report.h"

#include "plan/number_ops.h"
#include "plan/number_text.h"

namespace brennic {

namespace {

std::string gas_line(const MixUse& mix, const char* unit) {
  std::string line = mix_text(mix.f_o2, mix.f_he);
  line += " = ";
  line += format_int(truncate_whole(mix.gas_used));
  line += unit;
  line += '\n';
  return line;
}

}  // namespace

ReportValues build_report_values(const Schedule& schedule) {
  const char* unit = schedule.volume_unit == VolumeUnit::cubic_feet ? " cuft." : " ltr.";
  ReportValues values;
  values.cns_before = schedule.cns_before;
  values.cns_after = schedule.cns_after;
  values.otu = truncate_whole(schedule.otu);
  values.deco_zone_start = schedule.deco_zone_start;
  for (const MixUse& mix : schedule.mixes) {
    if (mix.gas_used > 0.0) values.gas_used_text += gas_line(mix, unit);
  }
  return values;
}

std::string report_text(const ReportValues& values) {
  std::string text = "CNS before dive: ";
  text += format_fixed(values.cns_before, 1);
  text += "\nCNS after dive: ";
  text += format_fixed(values.cns_after, 1);
  text += "\nOTU's this dive: ";
  text += format_int(values.otu);
  text += "\n\nGas used:\n";
  text += values.gas_used_text;
  text += "\nDeco zone start: ";
  text += format_int(truncate_whole(values.deco_zone_start));
  return text;
}

std::string report_text(const Schedule& schedule) {
  return report_text(build_report_values(schedule));
}

}  // namespace brennic
