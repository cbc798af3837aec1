#include "engine/model/tissue_carry_over.h"

#include <cmath>

#include "engine/model/deco_model.h"
#include "engine/model/oxygen_exposure.h"

namespace brennic {

namespace {

// The arrays a snapshot carries, in their stored order, and where the
// working state keeps them.
template <typename Snapshot, typename State>
auto carried_arrays(Snapshot& snapshot, State& state) {
  return std::array{std::pair{&snapshot.max_gradient, &state.max_gradient},
                    std::pair{&snapshot.adj_crush_n2, &state.adj_crush_n2},
                    std::pair{&snapshot.adj_crush_he, &state.adj_crush_he},
                    std::pair{&snapshot.g_init_n2, &state.g_init_n2},
                    std::pair{&snapshot.g_init_he, &state.g_init_he},
                    std::pair{&snapshot.p_n2, &state.pass.p_n2},
                    std::pair{&snapshot.p_he, &state.pass.p_he}};
}

}  // namespace

SurfaceIntervalPhases split_surface_interval(const AltitudeInfo& altitude, double surface_interval) {
  const double travel = altitude.travel_hours * 60;
  const double at_elevation = altitude.hours_at_elevation * 60;
  SurfaceIntervalPhases phases;
  if (travel >= surface_interval) {
    phases.travel = surface_interval;
  } else if (travel + at_elevation >= surface_interval) {
    phases.travel = travel;
    phases.after = surface_interval - travel;
  } else {
    phases.travel = travel;
    phases.after = at_elevation;
    phases.before = surface_interval - (travel + at_elevation);
  }
  return phases;
}

void DecoModel::start_from_snapshot(const TissueSnapshot& in, const DivePlan& plan) {
  PassState& pass = state.pass;
  const double si = static_cast<double>(plan.surface_interval);
  if (!snapshot_valid(in)) {
    if (plan.altitude) {
      acclimatise_to_elevation(*plan.altitude);
      state.barometric_pressure = barometric_pressure_at(plan.altitude->elevation);
    } else {
      state.barometric_pressure = barometric_pressure_at(0);
      pass.p_n2.fill((state.barometric_pressure - constants.water_vapour_pressure) * 0.79);
      pass.p_he.fill(0.0);
      state.r_adj_he.fill(constants.r_crit_he);
      state.r_adj_n2.fill(constants.r_crit_n2);
    }
    pass.walk.cns = 0.0;
    return;
  }

  for (auto [stored, live] : carried_arrays(in, state)) *live = *stored;
  pass.walk.cns = in.cns;
  double factor = 1.0;
  if ((in.flags & kSnapshotMetres) != 0 && !settings.metric) {
    factor = 3.28;
  } else if ((in.flags & kSnapshotFeet) != 0 && settings.metric) {
    factor = 0.3048;
  }
  if (factor != 1.0) {
    for (auto [stored, live] : carried_arrays(in, state)) {
      for (double& value : *live) value = value * factor;
    }
  }

  if (plan.altitude &&
      static_cast<double>(settings.last_dive_elevation) >= plan.altitude->elevation) {
    state.barometric_pressure = barometric_pressure_at(plan.altitude->elevation);
    load_surface_interval(si);
  } else if (plan.altitude) {
    const AltitudeInfo& a = *plan.altitude;
    const SurfaceIntervalPhases phases = split_surface_interval(a, si);
    if (phases.before > 0) {
      state.barometric_pressure = barometric_pressure_at(a.ascended_from);
      load_surface_interval(phases.before);
    }
    load_elevation_travel(phases.travel, a.ascended_from, a.elevation);
    if (phases.after > 0) {
      state.barometric_pressure = barometric_pressure_at(a.elevation);
      load_surface_interval(phases.after);
    }
    state.barometric_pressure = barometric_pressure_at(a.elevation);
  } else {
    state.barometric_pressure = barometric_pressure_at(0);
    load_surface_interval(si);
  }
  adjust_radii_after_interval(si);
  decay_cns(si, pass.walk.cns);
  state.max_gradient.fill(0.0);
}

void DecoModel::fill_snapshot(TissueSnapshot& out) const {
  out = TissueSnapshot{};
  for (auto [stored, live] : carried_arrays(out, state)) *stored = *live;
  out.cns = state.pass.walk.cns;
  out.flags = static_cast<std::uint8_t>(kSnapshotValid |
                                        (settings.metric ? kSnapshotMetres : kSnapshotFeet));
}

bool DecoModel::results_finite() const {
  auto finite = [](const CompartmentArray& values) {
    for (double v : values) {
      if (!std::isfinite(v)) return false;
    }
    return true;
  };
  const PassState& pass = state.pass;
  if (pass.nonfinite_seen || !std::isfinite(pass.walk.cns) || !std::isfinite(pass.walk.otu) ||
      !std::isfinite(state.deco_zone_start)) {
    return false;
  }
  for (int k = 0; k < kMaxMixes; ++k) {
    if (!std::isfinite(pass.gas_used[static_cast<std::size_t>(k)])) return false;
  }
  return finite(state.max_gradient) && finite(state.adj_crush_n2) && finite(state.adj_crush_he) &&
         finite(state.g_init_n2) && finite(state.g_init_he) && finite(pass.p_n2) &&
         finite(pass.p_he);
}

}  // namespace brennic
