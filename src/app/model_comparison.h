#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/calculator.h"
#include "plan/plan_builder.h"
#include "results/comparison_table.h"
#include "settings_block/compare_sides.h"
#include "settings_block/model_choice.h"

namespace brennic {

// One side of a comparison: the settings with the bubble model's variant
// and conservatism, and the model choice.
struct ModelSetup {
  PlannerSettings settings;
  ModelChoice model;
};

// One plan calculated under two models from the same state. The plan is
// assembled once, with the first side's settings (the models do not change
// how a plan is assembled); each side is calculated as a Calc with its
// settings and model alone would calculate it.
struct ModelComparison {
  std::unique_ptr<DivePlan> plan = std::make_unique<DivePlan>();
  std::optional<PlanFailure> refused;  // the plan was not assembled; no outcome
  std::array<CalcOutcome, 2> outcomes;
};

// Calculates side i on calculators[i], which keep their memory from one
// comparison to the next.
void compare_models(const PlanPage& page, const RateLines& rate_lines, const TissueSnapshot& carried_in,
                    const std::array<ModelSetup, 2>& sides, ModelComparison& comparison,
                    std::array<Calculator, 2>& calculators);

// The two sides of a comparison on a plan calculated with `base`: its
// settings and model turned to each side's model.
std::array<ModelSetup, 2> compare_setups(const CompareSides& sides, const ModelSetup& base);

// Each side as a diver reads it: its model's label and its schedule, null
// where the side failed or the plan was refused; what stopped it in
// `failures` (empty where there is a schedule).
std::array<ComparedSchedule, 2> compared_schedules(const ModelComparison& comparison,
                                                   const std::array<ModelSetup, 2>& sides,
                                                   std::array<std::string, 2>& failures);

}  // namespace brennic
