#pragma once

#include "engine/model/internal_only.h"

#include "engine/model/schedule_driver.h"

namespace brennic {

// The bubble models (VPM, VPM-B, VPM-B/E): the stops between levels, and
// the final ascent with its critical-volume repetition of trial ascents.
class VpmDriver final : public ScheduleDriver {
 public:
  using ScheduleDriver::ScheduleDriver;

 private:
  enum class FinalAscent { failed, without_stops, trial, final_pass };

  bool passes() override;
  bool ascent_between_levels(int index, const PlanSegment& leg) override;
  bool hold_final_stop(double depth, double step, double& ceiling) override;

  bool level_before_next_ascent_check(int index, double ceiling, double depth, double step);
  FinalAscent prepare_final_ascent();
  bool trial_ascent();
  bool settled();
  bool final_pass();
};

}  // namespace brennic
