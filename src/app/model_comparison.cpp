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

}  // namespace brennic
