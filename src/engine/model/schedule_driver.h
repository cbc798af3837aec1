#pragma once

#include "engine/model/internal_only.h"

#include <limits>

#include "engine/calculator.h"
#include "engine/model/deco_model.h"
#include "engine/schedule.h"

namespace brennic {

// A row's ceiling where none was worked out.
inline constexpr double kNoCeiling = std::numeric_limits<double>::quiet_NaN();

// One calculation: preparation, the profile walk of every pass, the final
// ascent with its critical-volume repetition, and completion. All state is
// the model's; the driver writes the rows into the schedule as it goes.
class ScheduleDriver {
 public:
  ScheduleDriver(DecoModel& model, const DivePlan& plan, Schedule& schedule,
                 const ProgressCallback& progress)
      : m_(model), state_(model.state), plan_(plan), schedule_(schedule), progress_(progress) {}

  // The whole calculation from the state the previous dive left. On
  // failure the model holds the message and the schedule what was worked
  // out before it.
  bool run(const TissueSnapshot& carried_in);

 private:
  enum class FinalAscent { failed, without_stops, trial, final_pass };

  bool passes();

  // preparation and profile walk
  bool prepare(const TissueSnapshot& carried_in);
  void read_plan_tables(double deepest);
  void start_pass();
  bool profile_walk();
  void travel_without_stops(const PlanSegment& leg, RowKind kind);
  bool stops_between_levels(int index, const PlanSegment& leg);
  bool level_before_next_ascent_check(int index, double ceiling, double depth, double step);
  bool level(const PlanSegment& leg);
  double shown_stop_time();
  void exposure(double from, double to, double minutes, const BreathedGas& gas);
  void account_gas(double from, double to, double minutes, bool deco, int mix);
  void add_row(RowKind kind, double from, double to, double time, const BreathedGas& gas,
               bool with_gas_values, double ceiling = kNoCeiling);
  void record_ceiling_at_level_end(double ceiling);

  // final ascent
  FinalAscent prepare_final_ascent();
  void take_leg(int number);
  void switch_to_leg_at(double depth);
  bool trial_ascent();
  bool settled();
  void restart_final_ascent();
  bool final_pass();
  bool final_stop(double depth);
  void ascent_without_stops();
  void progress_call();

  // completion
  bool complete();
  void write_totals();

  DecoModel& m_;
  WorkingState& state_;
  const DivePlan& plan_;
  Schedule& schedule_;
  const ProgressCallback& progress_;
};

}  // namespace brennic
