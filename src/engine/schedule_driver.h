#pragma once

#include "engine/deco_engine.h"
#include "engine/walk_memo.h"

namespace brennic {

// One calculation: preparation, the profile walk of every pass, the final
// ascent with its critical-volume repetition, and completion. The model
// state lives in the engine; the driver keeps only what one calculation
// needs between its stages.
class ScheduleDriver {
 public:
  ScheduleDriver(DecoEngine& engine, DivePlan& plan) : e_(engine), plan_(plan) {}
  bool run();

 private:
  enum class FinalAscent { failed, without_stops, trial, final_pass };

  // preparation and profile walk
  bool prepare();
  void pass_start();
  bool profile_walk();
  void travel_without_stops(const PlanSegment& leg, const char* label);
  bool stops_between_levels(int index, const PlanSegment& leg);
  bool level_before_next_ascent_check(int index, double ceiling, double depth, double step);
  bool level(const PlanSegment& leg);
  double shown_stop_time();
  void exposure(double from, double to, double minutes, const BreathedGas& gas);
  void account_gas(double from, double to, double minutes, bool deco, int mix);
  void add_row(const char* label, double depth, double time, const BreathedGas& gas,
               bool with_gas_values);

  // final ascent
  FinalAscent prepare_final_ascent();
  void take_leg(int number);
  void switch_to_leg_at(double depth);
  bool trial_ascent();
  bool settled();
  bool final_pass();
  bool final_stop(double depth);
  void ascent_without_stops();
  void progress_call();
  bool complete();

  DecoEngine& e_;
  DivePlan& plan_;

  // repetition
  bool first_pass_ = true;
  CompartmentArray previous_totals_{};
  double previous_deco_time_ = 4294967295.0;
  CompartmentArray dive_start_he_{};
  CompartmentArray dive_start_n2_{};

  WalkMemo walk_memo_;

  // final ascent
  double first_stop_ = 0.0;
  double rate_ = 0.0;
  double step_ = 0.0;
  bool deco_needed_ = false;
  double start_run_time_ = 0.0;
  int start_segment_number_ = 0;
  CompartmentArray start_he_{};
  CompartmentArray start_n2_{};
};

}  // namespace brennic
