#pragma once

#include "engine/model/internal_only.h"

#include "engine/model/schedule_driver.h"
#include "engine/zhl16c/gradient_factor_line.h"
#include "engine/zhl16c/zhl16c_coefficients.h"

namespace brennic {

// Bühlmann's ZH-L16C with gradient factors, on the same plan, gas loading,
// breathing (setpoints, bail-out), oxygen exposure and rows as the bubble
// models.
//
// Ascents. An ascent needs no stop when, after the direct ascent (with the
// gas switches of its legs), every compartment is within the gradient
// factor in force at its end: GF high before any stop has anchored the
// line. Otherwise its first stop is the ceiling C that GF low gives at the
// start of the ascent, rounded up to the stop grid, made deeper by whole
// stops while the ascent to it would end beyond GF low. The line is
// anchored at C itself, not at the rounded stop: GF low at C and deeper
// (so at the first stop), GF high at the surface, straight in depth between
// them. Anchoring at the rounded stop would let a higher GF low, by moving
// the first stop up a whole stop, steepen the line and lengthen the dive;
// at C the line is never higher at any depth than at the rounded stop. A
// later ascent whose C lies deeper moves the anchor down. The diver leaves a
// stop when every compartment is within the factor of the line at the next
// stop; a stop not needed on arrival is not made (a gas switch with
// extended switch stops is). Stops last whole minimum stop times on the
// run-time clock, as the bubble models' do.
//
// The snapshot for the next dive carries the tensions and, for a bubble
// model that plans the next dive, the bubble model's own values worked out
// over the same profile: crushing pressures on every descent, nuclei
// regeneration and initial gradients at the start of every ascent, the
// largest supersaturation at every stop.
class Zhl16cDriver final : public ScheduleDriver {
 public:
  Zhl16cDriver(DecoModel& model, const DivePlan& plan, Schedule& schedule,
               const ProgressCallback& progress, const GradientFactors& gf)
      : ScheduleDriver(model, plan, schedule, progress), gf_(gf), line_(gf) {}

 private:
  bool passes() override;
  bool ascent_between_levels(int index, const PlanSegment& leg) override;
  bool hold_final_stop(double depth, double step, double& ceiling) override;

  // The bubble model's values and the deco zone at the start of an ascent.
  void begin_ascent(double from, double rate);
  double ambient_at(double depth) const;
  double tolerated(double gf) const;
  // Depth scale of the ceilings: negative above the surface.
  double ceiling_of(double tolerated_pressure) const;
  bool within(double gf, double depth) const;

  bool final_ascent();
  bool direct_ascent_within_gf_high();
  bool find_first_stop(double ceiling_low, double& first_stop);

  // Ascent between levels, in pieces.
  double interlevel_first_stop(const PlanSegment& leg, double ceiling_low, double step);
  void interlevel_travel(double from, double to, double rate, double step, int mix);
  bool interlevel_stop(double depth, double next);

  // Stays at `depth` until every compartment is within the line's factor
  // at `next`; `ceiling` is the last ceiling worked out, with that factor.
  bool hold_stop(double depth, double next, double& ceiling);

  GradientFactors gf_;
  GradientFactorLine line_;
  MValueLines lines_;
};

}  // namespace brennic
