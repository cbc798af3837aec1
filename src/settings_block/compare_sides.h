#pragma once

#include <array>
#include <cstdint>

#include "settings_block/model_choice.h"
#include "settings_block/planner_settings.h"

namespace brennic {

// One side of a comparison of models: the model with the one setting of
// its own it is compared at. Everything else (stops, rates, gases,
// altitude) is the plan's.
struct CompareSide {
  ModelName model = ModelName::vpm_b;
  std::int32_t conservatism = 2;                 // VPM, VPM-B, VPM-B/E: 0..5
  GradientFactors gf = kDefaultGradientFactors;  // ZH-L16C GF

  bool operator==(const CompareSide&) const = default;
};

using CompareSides = std::array<CompareSide, 2>;

// VPM-B +2 beside ZH-L16C GF 30/70: the two models divers most often hold
// against each other, each as it comes.
inline constexpr CompareSides kDefaultCompareSides{
    CompareSide{ModelName::vpm_b, 2, kDefaultGradientFactors},
    CompareSide{ModelName::zhl16c_gf, 2, kDefaultGradientFactors}};

// Whether the side can be calculated: a conservatism of 0..5, usable
// gradient factors.
bool usable_compare_side(const CompareSide& side);

// The plan's settings and model choice turned to the side's model.
void apply_compare_side(const CompareSide& side, PlannerSettings& settings, ModelChoice& choice);

}  // namespace brennic
