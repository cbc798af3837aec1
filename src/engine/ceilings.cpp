#include <algorithm>

#include "engine/deco_engine.h"

namespace brennic {

double DecoEngine::compartment_ceiling(double he, double n2, double g_he, double g_n2) const {
  const double total = he + n2;
  double tolerated;
  if (total > 0) {
    tolerated = (other_gases_pressure + total) - ((g_he * he + g_n2 * n2) / total);
  } else {
    tolerated = other_gases_pressure - std::min(g_he, g_n2);
  }
  return std::max(tolerated, 0.0) - barometric_pressure - altitude_offset;
}

double DecoEngine::compute_ceiling() {
  const CompartmentArray& g_he = vpm_b ? state.g_deco_he : state.g_allow_he;
  const CompartmentArray& g_n2 = vpm_b ? state.g_deco_n2 : state.g_allow_n2;
  double ceiling = compartment_ceiling(state.p_he[0], state.p_n2[0], g_he[0], g_n2[0]);
  for (int i = 1; i < kCompartments; ++i) {
    ceiling = std::max(ceiling, compartment_ceiling(state.p_he[i], state.p_n2[i], g_he[i], g_n2[i]));
  }
  ascent_ceiling = ceiling;
  return ceiling;
}

double DecoEngine::compute_ceiling_from(int first_compartment) const {
  double ceiling = 0.0;
  for (int i = std::max(first_compartment, 0); i < kCompartments; ++i) {
    ceiling = std::max(ceiling, compartment_ceiling(state.p_he[i], state.p_n2[i],
                                                    state.g_allow_he[i], state.g_allow_n2[i]));
  }
  return ceiling;
}

void DecoEngine::update_max_gradient(double depth) {
  const double ambient = barometric_pressure + depth;
  for (int i = 0; i < kCompartments; ++i) {
    const double x = ((state.p_n2[i] + state.p_he[i]) + other_gases_pressure) - ambient;
    state.max_gradient[i] = std::max(state.max_gradient[i], std::max(x, 0.0));
  }
}

}  // namespace brennic
