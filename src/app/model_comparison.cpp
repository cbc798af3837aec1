#include "app/model_comparison.h"

namespace brennic {

void compare_models(const PlanPage& page, const RateLines& rate_lines, const TissueSnapshot& carried_in,
                    const std::array<ModelSetup, 2>& sides, ModelComparison& comparison,
                    std::array<Calculator, 2>& calculators) {
  comparison.refused.reset();
  release_plan(comparison.plan.get());
  PlanFailure failure;
  if (!build_plan(*comparison.plan, page, sides[0].settings, rate_lines, failure)) {
    comparison.refused = failure;
    comparison.outcomes = {};
    return;
  }
  for (std::size_t side = 0; side < sides.size(); ++side) {
    calculators[side].calculate(*comparison.plan, sides[side].settings, sides[side].model, carried_in,
                                comparison.outcomes[side]);
  }
}

std::array<ModelSetup, 2> compare_setups(const CompareSides& sides, const ModelSetup& base) {
  std::array<ModelSetup, 2> setups;
  for (std::size_t side = 0; side < setups.size(); ++side) {
    setups[side] = base;
    apply_compare_side(sides[side], setups[side].settings, setups[side].model);
  }
  return setups;
}

std::array<ComparedSchedule, 2> compared_schedules(const ModelComparison& comparison,
                                                   const std::array<ModelSetup, 2>& sides,
                                                   std::array<std::string, 2>& failures) {
  std::array<ComparedSchedule, 2> compared;
  for (std::size_t side = 0; side < compared.size(); ++side) {
    const CalcOutcome& outcome = comparison.outcomes[side];
    const bool calculated = !comparison.refused && outcome.ok();
    compared[side] = {model_label(sides[side].settings, sides[side].model), calculated ? &outcome.schedule : nullptr};
    failures[side] = calculated ? std::string()
                     : comparison.refused ? comparison.refused->text
                                          : outcome.failure->text;
  }
  return compared;
}

}  // namespace brennic
