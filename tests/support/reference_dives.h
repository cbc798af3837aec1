#pragma once

#include "support/plan_calculation.h"

namespace brennic::testing {

// Metres with 3 m stops, 9 m/min up and 18 m/min down; the rest as installed.
inline PlanLines metric_lines(std::vector<std::string> levels, std::vector<std::string> decos) {
  PlanLines lines = open_circuit_lines(std::move(levels), std::move(decos));
  PlannerSettings& s = lines.settings;
  s.depth_unit = 1;
  s.metric = 1;
  s.stop_step = 3;
  s.last_stop_oc = 3;
  s.last_stop_ccr = 3;
  s.max_depth_o2 = 6;
  lines.rate_lines.ascent_lines = {"150-0, 9"};
  lines.rate_lines.descent_lines = {"0-150, 18"};
  return lines;
}

// 100 m for 25 minutes on 10/70 with three deco gases.
inline PlanLines trimix_100m_lines() { return metric_lines({"100, 25, 10/70"}, {"21/35", "50", "100"}); }

// 90 m for 40 minutes on the loop at 1.30 with 10/50, bailing out to open
// circuit for the ascent, with three deco gases.
inline PlanLines rebreather_90m_lines() {
  PlanLines lines = metric_lines({"90, 40, 10/50, 1.30", "90, -, 10/50, OC"}, {"21/35", "50", "100"});
  lines.page.variant = PlanVariant::closed_circuit;
  return lines;
}

}  // namespace brennic::testing
