#include "engine/tissue_carry_over.h"

#include "engine/deco_engine.h"
#include "results/oxygen_exposure.h"

namespace brennic {

namespace {

// The arrays a snapshot carries, in their stored order.
template <typename Snapshot, typename State>
auto carried_arrays(Snapshot& snapshot, State& state) {
  return std::array{std::pair{&snapshot.max_gradient, &state.max_gradient},
                    std::pair{&snapshot.adj_crush_n2, &state.adj_crush_n2},
                    std::pair{&snapshot.adj_crush_he, &state.adj_crush_he},
                    std::pair{&snapshot.g_init_n2, &state.g_init_n2},
                    std::pair{&snapshot.g_init_he, &state.g_init_he},
                    std::pair{&snapshot.p_n2, &state.p_n2},
                    std::pair{&snapshot.p_he, &state.p_he}};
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

void DecoEngine::start_from_snapshot(const DivePlan& plan) {
  const double si = static_cast<double>(plan.surface_interval);
  const TissueSnapshot* in = plan.tissue_in;
  if (in == nullptr || !snapshot_valid(*in)) {
    if (plan.altitude) {
      acclimatise_to_elevation(*plan.altitude);
      set_barometric_pressure(plan.altitude->elevation);
    } else {
      set_barometric_pressure(0);
      state.p_n2.fill((barometric_pressure - water_vapour_pressure) * 0.79);
      state.p_he.fill(0.0);
      state.r_adj_he.fill(r_crit_he);
      state.r_adj_n2.fill(r_crit_n2);
    }
    walk.cns = 0.0;
    return;
  }

  for (auto [stored, live] : carried_arrays(*in, state)) *live = *stored;
  walk.cns = in->cns;
  double factor = 1.0;
  if ((in->flags & kSnapshotMetres) != 0 && !metric) {
    factor = 3.28;
  } else if ((in->flags & kSnapshotFeet) != 0 && metric) {
    factor = 0.3048;
  }
  if (factor != 1.0) {
    for (auto [stored, live] : carried_arrays(*in, state)) {
      for (double& value : *live) value = value * factor;
    }
  }

  if (plan.altitude && static_cast<double>(last_dive_elevation) >= plan.altitude->elevation) {
    set_barometric_pressure(plan.altitude->elevation);
    load_surface_interval(si);
  } else if (plan.altitude) {
    const AltitudeInfo& a = *plan.altitude;
    const SurfaceIntervalPhases phases = split_surface_interval(a, si);
    if (phases.before > 0) {
      set_barometric_pressure(a.ascended_from);
      load_surface_interval(phases.before);
    }
    load_elevation_travel(phases.travel, a.ascended_from, a.elevation);
    if (phases.after > 0) {
      set_barometric_pressure(a.elevation);
      load_surface_interval(phases.after);
    }
    set_barometric_pressure(a.elevation);
  } else {
    set_barometric_pressure(0);
    load_surface_interval(si);
  }
  adjust_radii_after_interval(si);
  decay_cns(si, walk.cns);
  state.max_gradient.fill(0.0);
}

void DecoEngine::fill_snapshot(DivePlan& plan) const {
  TissueSnapshot* out = plan.tissue_out;
  if (out == nullptr) return;
  for (auto [stored, live] : carried_arrays(*out, state)) *stored = *live;
  out->cns = walk.cns;
  out->flags = static_cast<std::uint8_t>(kSnapshotValid | (metric ? kSnapshotMetres : kSnapshotFeet));
}

}  // namespace brennic
