#pragma once

#include "engine/deco_engine.h"

namespace brennic::testing {

// An engine as a calculation leaves it after its constants are fixed: feet
// of salt water (or metres with `metric`), surface pressure at sea level,
// breathing mix 1 = air on open circuit. Model state is all zero.
inline DecoEngine sea_level_engine(bool metric = false) {
  DecoEngine engine;
  engine.metric = metric;
  engine.fix_constants();
  engine.set_barometric_pressure(0);
  engine.mix_fraction_o2[1] = 0.21;
  engine.mix_fraction_he[1] = 0.0;
  engine.mix_fraction_n2[1] = 0.79;
  engine.current_mix = 1;
  return engine;
}

// Fills mix k (1-based) of the engine's mix tables.
inline void set_mix(DecoEngine& engine, int k, double f_o2, double f_he) {
  engine.mix_fraction_o2[static_cast<std::size_t>(k)] = f_o2;
  engine.mix_fraction_he[static_cast<std::size_t>(k)] = f_he;
  engine.mix_fraction_n2[static_cast<std::size_t>(k)] = 1.0 - (f_he + f_o2);
}

// The engine reads the plan of the calculation in progress (mix count,
// accelerated stops, diluent). A calculation of a plan without legs fails
// at once but leaves the plan attached; the state set afterwards is what
// the test sees.
inline void attach_plan(DecoEngine& engine, DivePlan& plan) {
  const int segments = plan.segment_count;
  plan.segment_count = 0;
  engine.calculate(plan);
  plan.segment_count = segments;
}

// One level on one open-circuit mix: descent at 60 per minute, the level
// ending at `end_run_time`, one ascent leg to the surface at 30 per minute
// with stops every 10. No deep-step depth; the surface interval is open.
inline DivePlan one_level_dive(TissueSnapshot& in, TissueSnapshot& out, const PlanMix& mix,
                               double depth, double end_run_time) {
  DivePlan p;
  p.tissue_in = &in;
  p.tissue_out = &out;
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
