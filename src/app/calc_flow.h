#pragma once

#include <functional>
#include <optional>

#include "app/calc_state.h"
#include "app/message_box.h"
#include "engine/deco_engine.h"
#include "plan/plan_builder.h"

namespace brennic {

// What the Calc command works on; all owned by the frame.
struct CalcContext {
  CalcState& state;
  DecoEngine& engine;
  DivePlan& plan;
  const PlannerSettings& settings;
  const RateLines& rate_lines;
  const PlanPage& page;
  TissueSnapshot& tissue_in;
  TissueSnapshot& tissue_out;
};

// Called around the calculation itself, once the plan has been accepted
// (the window shows and removes its progress bar there).
struct CalcHooks {
  DecoEngine::ProgressCallback progress;
  std::function<void()> before_calculate;
  std::function<void()> after_calculate;
};

// Empties the plan, copies the settings into the engine, assembles the plan
// and calculates it. Returns the box to show when the plan is refused
// ("ERROR") or the calculation fails ("Error"); nothing when the schedule is ready.
std::optional<MessageBoxText> run_calc(const CalcContext& context, const CalcHooks& hooks = {});

}  // namespace brennic
