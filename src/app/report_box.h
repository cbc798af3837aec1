#pragma once

#include <vector>

#include "app/message_box.h"
#include "engine/schedule.h"
#include "results/plan_warnings.h"

namespace brennic {

// The "Report" box of a calculated dive: the report, and under it the
// warnings, with the warning icon when there is one.
MessageBoxText report_box(const Schedule& schedule, const std::vector<PlanWarning>& warnings);

}  // namespace brennic
