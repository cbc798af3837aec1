#pragma once

#include "engine/model/internal_only.h"

#include <array>
#include <cstdint>

#include "plan/dive_plan.h"

namespace brennic {

// Radius factor of each conservatism level 0..5.
inline constexpr std::array<double, 6> kRadiusFactor = {1.0, 1.05, 1.12, 1.22, 1.35, 1.5};

// The constants of one calculation: the model's physical constants and
// what follows from the depth unit, the water type, the model and the depth
// of the plan. Fixed before anything else is worked out.
struct CalcConstants {
  // The model's own constants.
  double other_gases_mmhg = 102.0;             // carbon dioxide and the like in the lungs
  double onset_impermeability_atm = 8.2;       // gradient at the onset of impermeability
  double skin_compression_gamma_c = 0.257;     // N/m
  double surface_tension_gamma = 0.0179;       // N/m
  double regeneration_time_constant = 20160.0; // minutes

  double crit_volume_lambda = 0.0;     // feet-of-sea-water minutes
  double units_per_atm = 33.066;       // depth units per atmosphere
  double water_vapour_pressure = 1.607;  // depth units
  double other_gases_pressure = 0.0;   // depth units
  double r_crit_n2_microns = 0.0;      // initial critical radii
  double r_crit_he_microns = 0.0;
  double r_crit_n2 = 0.0;              // metres
  double r_crit_he = 0.0;              // metres
};

// One leg of the final ascent, numbered 1..n in plan order.
struct AscentLeg {
  double depth = 0.0;
  int mix = 0;  // 1-based
  double setpoint = 0.0;
  double rate = 0.0;
  double stop_step = 0.0;
};

inline constexpr int kMaxMixTable = kMaxMixes + 1;  // mix tables are 1-based
inline constexpr int kMaxAscentLegs = kMaxSegments;

// What a calculation reads of its plan, in the engine's tables.
struct PlanTables {
  std::int32_t breathing_mode = kBreathingOpenCircuit;
  std::array<double, kMaxMixTable> mix_fraction_o2{};
  std::array<double, kMaxMixTable> mix_fraction_he{};
  std::array<double, kMaxMixTable> mix_fraction_n2{};
  std::array<AscentLeg, kMaxAscentLegs + 1> ascent_legs{};
  int ascent_leg_count = 0;
  double plan_max_depth = 0.0;     // depth units
  double max_depth_penalty = 0.0;  // VPM-B/E depth term, 0..0.05
};

}  // namespace brennic
