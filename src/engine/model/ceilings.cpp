#include <algorithm>

#include "engine/model/deco_model.h"
#include "engine/model/lanes.h"

namespace brennic {

CompartmentArray DecoModel::compartment_ceilings(const CompartmentArray& he,
                                                 const CompartmentArray& n2,
                                                 const CompartmentArray& g_he,
                                                 const CompartmentArray& g_n2) const {
  const double other_gases = constants.other_gases_pressure;
  CompartmentArray ceilings;
  for (int i = 0; i < kCompartments; i += 2) {
    const Lanes p_he = lanes_at(he, i);
    const Lanes p_n2 = lanes_at(n2, i);
    const Lanes gh = lanes_at(g_he, i);
    const Lanes gn = lanes_at(g_n2, i);
    const Lanes total = p_he + p_n2;
    // A compartment without inert gas takes the smaller gradient; the
    // divisor of the other form is then never 0.
    const Lanes divisor = total > 0 ? total : Lanes{1.0, 1.0};
    const Lanes loaded = (other_gases + total) - ((gh * p_he + gn * p_n2) / divisor);
    const Lanes empty = other_gases - (gn < gh ? gn : gh);
    const Lanes tolerated = total > 0 ? loaded : empty;
    const Lanes ceiling = (tolerated < 0.0 ? Lanes{0.0, 0.0} : tolerated) -
                          state.barometric_pressure - state.altitude_offset;
    store_lanes(ceilings, i, ceiling);
  }
  return ceilings;
}

double DecoModel::compute_ceiling() const {
  const PassState& pass = state.pass;
  const CompartmentArray ceilings =
      settings.vpm_b
          ? compartment_ceilings(pass.p_he, pass.p_n2, state.g_deco_he, state.g_deco_n2)
          : compartment_ceilings(pass.p_he, pass.p_n2, state.g_allow_he, state.g_allow_n2);
  double ceiling = ceilings[0];
  for (int i = 1; i < kCompartments; ++i) ceiling = std::max(ceiling, ceilings[i]);
  return ceiling;
}

double DecoModel::compute_ceiling_from(int first_compartment) const {
  const CompartmentArray ceilings = compartment_ceilings(state.pass.p_he, state.pass.p_n2,
                                                         state.g_allow_he, state.g_allow_n2);
  double ceiling = 0.0;
  for (int i = std::max(first_compartment, 0); i < kCompartments; ++i) {
    ceiling = std::max(ceiling, ceilings[i]);
  }
  return ceiling;
}

void DecoModel::update_max_gradient(double depth) {
  const PassState& pass = state.pass;
  const double ambient = state.barometric_pressure + depth;
  for (int i = 0; i < kCompartments; ++i) {
    const double x = ((pass.p_n2[i] + pass.p_he[i]) + constants.other_gases_pressure) - ambient;
    state.max_gradient[i] = std::max(state.max_gradient[i], std::max(x, 0.0));
  }
}

}  // namespace brennic
