#include "results/dive_report.h"

#include "engine/deco_engine.h"
#include "results/number_text.h"

namespace brennic {

namespace {

std::string gas_line(const PlanMix& mix, const char* unit) {
  std::string line = format_int(round_half_up(mix.f_o2 * 100));
  if (mix.f_he > 0.0) {
    line += '/';
    line += format_int(round_half_up(mix.f_he * 100));
  }
  line += " = ";
  line += format_int(truncate_whole(mix.gas_used));
  line += unit;
  line += '\n';
  return line;
}

}  // namespace

ReportValues build_report_values(const DecoEngine& engine, const DivePlan& plan) {
  const char* unit = engine.gas_in_litres ? " ltr." : " cuft.";
  ReportValues values;
  // The CNS the calculation started from: the saved dive's value decayed over
  // the surface interval, or 0 when no valid dive was saved.
  values.cns_before = engine.cns_at_start;
  values.otu = truncate_whole(engine.dive_otu);
  values.deco_zone_start = engine.deco_zone_start;
  for (int k = 0; k < plan.mix_count; ++k) {
    const PlanMix& mix = plan.mixes[static_cast<std::size_t>(k)];
    if (mix.gas_used > 0.0) values.gas_used_text += gas_line(mix, unit);
  }
  return values;
}

std::string report_text(const ReportValues& values, const DivePlan& plan) {
  const double cns_after = plan.tissue_out != nullptr ? plan.tissue_out->cns : 0.0;
  std::string text = "CNS before dive: ";
  text += format_fixed(values.cns_before, 1);
  text += "\nCNS after dive: ";
  text += format_fixed(cns_after, 1);
  text += "\nOTU's this dive: ";
  text += format_int(values.otu);
  text += "\n\nGas used:\n";
  text += values.gas_used_text;
  text += "\nDeco zone start: ";
  text += format_int(truncate_whole(values.deco_zone_start));
  return text;
}

}  // namespace brennic
