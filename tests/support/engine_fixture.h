#pragma once

#include <limits>

#include "engine/model/deco_model.h"

namespace brennic::testing {

// A model as a calculation leaves it after its constants are fixed: feet
// of salt water (or metres with `metric`), surface pressure at sea level,
// breathing mix 1 = air on open circuit. Model state is all zero.
inline DecoModel sea_level_engine(bool metric = false) {
  DecoModel engine;
  engine.settings.metric = metric;
  engine.fix_constants();
  engine.state.barometric_pressure = engine.barometric_pressure_at(0);
  engine.tables.mix_fraction_o2[1] = 0.21;
  engine.tables.mix_fraction_he[1] = 0.0;
  engine.tables.mix_fraction_n2[1] = 0.79;
  engine.state.pass.current_mix = 1;
  return engine;
}

// A stop as the model makes it: whether it could, and the ceiling at its end.
struct MadeStop {
  bool made = false;
  double ceiling = 0.0;
};

inline MadeStop make_stop(DecoModel& engine, double depth, double step) {
  MadeStop stop;
  stop.made = engine.make_stop(depth, step, stop.ceiling);
  return stop;
}

// Fills mix k (1-based) of the model's mix tables.
inline void set_mix(DecoModel& engine, int k, double f_o2, double f_he) {
  engine.tables.mix_fraction_o2[static_cast<std::size_t>(k)] = f_o2;
  engine.tables.mix_fraction_he[static_cast<std::size_t>(k)] = f_he;
  engine.tables.mix_fraction_n2[static_cast<std::size_t>(k)] = 1.0 - (f_he + f_o2);
}

// The model reads the plan of the calculation in progress (mix count,
// accelerated stops, diluent): the model as it was, with `plan` attached.
inline void attach_plan(DecoModel& engine, const DivePlan& plan) {
  const DecoModel before = engine;
  engine.begin(PlannerSettings{}, plan);
  engine.settings = before.settings;
  engine.constants = before.constants;
  engine.tables = before.tables;
  engine.state = before.state;
}

// One level on one open-circuit mix: descent at 60 per minute, the level
// ending at `end_run_time`, one ascent leg to the surface at 30 per minute
// with stops every 10. No deep-step depth; the surface interval is open.
inline DivePlan one_level_dive(const PlanMix& mix, double depth, double end_run_time) {
  DivePlan p;
  p.surface_interval = 20160;
  p.mixes[0] = mix;
  p.mix_count = 1;
  p.segments[0] = {SegmentKind::travel, 0.0, 0.0, depth, 0.0, 0.0, 60.0, 0};
  p.segments[1] = {SegmentKind::level, depth, 0.0, depth, 0.0, end_run_time, 0.0, 0};
  p.segments[2] = {SegmentKind::ascent_leg, depth, 0.0, 0.0, 10.0, 0.0, -30.0, 0};
  p.segment_count = 3;
  p.stop_step = 10.0;
  p.deep_step_depth = kNoDeepStep;
  return p;
}

}  // namespace brennic::testing
