#pragma once

#include <string>

#include "plan/dive_plan.h"

namespace brennic {

class DecoEngine;

struct ReportValues {
  long long otu = 0;
  double cns_before = 0.0;
  double deco_zone_start = 0.0;
  std::string gas_used_text;  // one line per mix breathed
};

// Gathered after a successful calculation, each time the report is asked for.
ReportValues build_report_values(const DecoEngine& engine, const DivePlan& plan);

// The five report lines: CNS before and after, OTUs, gas used, deco zone start.
std::string report_text(const ReportValues& values, const DivePlan& plan);

}  // namespace brennic
