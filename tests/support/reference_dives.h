#pragma once

#include "support/plan_calculation.h"

namespace brennic::testing {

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
