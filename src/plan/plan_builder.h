#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plan/dive_plan.h"
#include "settings_block/planner_settings.h"

namespace brennic {

enum class PlanVariant { open_circuit, closed_circuit };

// What plan assembly reads of a plan page: its variant, its two lists and
// the texts of its three surface-interval boxes (days, hours, minutes).
struct PlanPage {
  PlanVariant variant = PlanVariant::open_circuit;
  std::vector<std::string> level_lines;
  std::vector<std::string> deco_lines;
  std::string si_days = "-";
  std::string si_hours = "-";
  std::string si_minutes = "-";
};

// A refused plan: shown with caption "ERROR" and the stop icon.
struct PlanFailure {
  std::string caption = "ERROR";
  std::string text;
};

// Fills `plan` from the page, settings and rate lines. On a refused plan
// returns false with the text in `failure`; records already attached stay
// in `plan` until the next release_plan.
bool build_plan(DivePlan& plan, const PlanPage& page, const PlannerSettings& settings,
                const RateLines& rate_lines, PlanFailure& failure);

// days × 1440 + hours × 60 + minutes, a part that is "-" or empty counting
// as 0; -1 (no previous dive) only when all three are "-" or empty.
int surface_interval_minutes(const PlanPage& page);

// A surface-interval text as typed by hand: "-" or a whole number.
bool is_interval_text(std::string_view text);

}  // namespace brennic
