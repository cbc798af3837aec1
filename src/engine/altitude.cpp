#include <algorithm>
#include <cmath>

#include "engine/compartment_tables.h"
#include "engine/deco_engine.h"
#include "engine/gas_equations.h"
#include "plan/plan_builder.h"

namespace brennic {

namespace {

double sea_level_pressure(bool imperial, bool fresh_water) {
  if (imperial) return fresh_water ? 33.914 : 33.066;
  return fresh_water ? 10.337 : 10.078;
}

}  // namespace

void DecoEngine::set_barometric_pressure(double elevation) {
  barometric_pressure =
      surface_pressure(elevation, !imperial, sea_level_pressure(imperial, fresh_water));
}

void DecoEngine::acclimatise_to_elevation(const AltitudeInfo& altitude) {
  double travel = altitude.travel_hours * 60.0;
  if (travel < 1.0) travel = 1.0;
  double at_elevation = altitude.hours_at_elevation * 60.0;
  if (at_elevation < 1.0) at_elevation = 1.0;

  if (altitude.average_elevation >= altitude.elevation) {
    set_barometric_pressure(altitude.elevation);
    state.p_n2.fill((barometric_pressure - water_vapour_pressure) * 0.79);
    state.p_he.fill(0.0);
    state.r_adj_he.fill(r_crit_he);
    state.r_adj_n2.fill(r_crit_n2);
    return;
  }

  set_barometric_pressure(altitude.ascended_from);
  const double p1 = barometric_pressure;
  state.p_n2.fill((p1 - water_vapour_pressure) * 0.79);
  state.p_he.fill(0.0);
  set_barometric_pressure(altitude.elevation);
  const double p2 = barometric_pressure;

  const double start_n2 = (p1 - water_vapour_pressure) * 0.79;
  const double n2_rate = ((p2 - p1) / travel) * 0.79;
  const double gamma = surface_tension_gamma;
  const double gamma_c = skin_compression_gamma_c;
  const double x = ((gamma_c - gamma) * gamma) * 2.0;
  const double e = std::exp(-(at_elevation / regeneration_time_constant));
  // Each compartment starts from the radius the one before it left.
  auto regenerate = [&](double g_pa, double& r_crit) {
    const double r = r_crit;
    if (g_pa > x / (gamma_c * r)) {
      const double r_new = x / (gamma_c * g_pa);
      r_crit = e * std::max(r_new - r, 0.0) + r;
    } else {
      const double r_end = 1.0 / (g_pa / ((gamma - gamma_c) * 2.0) + 1.0 / r);
      r_crit = (r_end - r) * e + r;
    }
  };
  for (int i = 0; i < kCompartments; ++i) {
    state.p_n2[i] = schreiner_tension(start_n2, n2_rate, travel, k_n2[i], state.p_n2[i]);
    const double g_pa = (((state.p_n2[i] + other_gases_pressure) - p2) / units_per_atm) * 101325.0;
    regenerate(g_pa, r_crit_he);
    state.r_adj_he[i] = r_crit_he;
    regenerate(g_pa, r_crit_n2);
    state.r_adj_n2[i] = r_crit_n2;
  }
  const double inspired_n2 = (p2 - water_vapour_pressure) * 0.79;
  for (int i = 0; i < kCompartments; ++i) {
    state.p_n2[i] = haldane_tension(state.p_n2[i], inspired_n2, k_n2[i], at_elevation);
  }
}

}  // namespace brennic
