#pragma once

#include <string>

#include "engine/schedule.h"

namespace brennic {

struct ReportValues {
  long long otu = 0;
  double cns_before = 0.0;
  double cns_after = 0.0;
  double deco_zone_start = 0.0;
  std::string gas_used_text;  // one line per mix breathed
};

// The values of the report of a calculated dive.
ReportValues build_report_values(const Schedule& schedule);

// The five report lines: CNS before and after, OTUs, gas used, deco zone start.
std::string report_text(const ReportValues& values);
std::string report_text(const Schedule& schedule);

}  // namespace brennic
