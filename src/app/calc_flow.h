#pragma once

#include <functional>
#include <optional>

#include "app/calc_state.h"
#include "app/message_box.h"
#include "engine/calculator.h"
#include "plan/plan_builder.h"

namespace brennic {

// What the Calc command works on; all owned by the frame.
struct CalcContext {
  CalcState& state;
  Calculator& calculator;
  DivePlan& plan;
  const PlannerSettings& settings;
  const ModelChoice& model;  // the model the settings choose (engine/calculator.h)
  const RateLines& rate_lines;
  const PlanPage& page;
  const TissueSnapshot& tissue_in;
  CalcOutcome& outcome;  // the schedule, its carried state for Save, or the failure
};

// Called around the calculation itself, once the plan has been accepted
// (the window shows and removes its progress bar there).
struct CalcHooks {
  ProgressCallback progress;
  std::function<void()> before_calculate;
  std::function<void()> after_calculate;
};

// Assembles the plan from the page, settings and rate lines and calculates
// it from tissue_in. Returns the box to show when the plan is refused
// ("ERROR") or the calculation fails ("Error"); nothing when the schedule is ready.
std::optional<MessageBoxText> run_calc(const CalcContext& context, const CalcHooks& hooks = {});

}  // namespace brennic
