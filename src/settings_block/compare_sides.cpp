#include "settings_block/compare_sides.h"

namespace brennic {

bool usable_compare_side(const CompareSide& side) {
  return side.conservatism >= 0 && side.conservatism <= 5 && gradient_factors_problem(side.gf).empty();
}

void apply_compare_side(const CompareSide& side, PlannerSettings& settings, ModelChoice& choice) {
  choose_model(side.model, settings, choice);
  settings.conservatism = side.conservatism;
  choice.gf = side.gf;
}

}  // namespace brennic
