#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/tissue_snapshot.h"
#include "plan/dive_plan.h"

namespace brennic {

// What a row of the schedule shows: "Des", "Lvl", "Asc", "Stp", "Sfc".
enum class RowKind : std::uint8_t { descent, level, ascent, stop, surface };

// How the gas of a row is breathed.
enum class Breathing : std::uint8_t {
  open_circuit,
  closed_circuit,  // on the loop at the row's setpoint
  bailout,         // open circuit from a rebreather plan
  semi_closed,     // a rebreather level breathed on its mix as open circuit
};

enum class VolumeUnit : std::uint8_t { cubic_feet, litres };

// One row of a schedule, in numbers. Depths in depth units (feet or metres
// of water, Schedule::metric), times in minutes.
struct ScheduleRow {
  RowKind kind = RowKind::level;
  double start_depth = 0.0;
  double end_depth = 0.0;      // the depth the row shows
  double time = 0.0;           // the level's or stop's time shown; 0 on travel and surface rows
  double run_time = 0.0;       // at the row's end
  double f_o2 = 0.0;           // the mix shown: the diluent on closed circuit, else the gas breathed
  double f_he = 0.0;
  std::int32_t mix = 0;        // index into Schedule::mixes (the plan's mix table)
  Breathing breathing = Breathing::open_circuit;
  double setpoint = 0.0;       // the leg's setpoint in the settings' unit (bar or atm); 0 off the loop
  double ppo2 = 0.0;           // the ppO2 column: on the loop the setpoint, or the loop's ppO2 where it
                               // cannot reach it; else the ppO2 rounded to hundredths
  double end = 0.0;            // equivalent narcotic depth, whole depth units, never negative
  bool gas_values_shown = false;  // ppO2 and END are shown (level and stop rows only)
  double min_stop_time = 1.0;  // minimum stop time in force: below 1 minute the times show seconds
  // The deco ceiling at the row's end as the calculation worked it out
  // (negative: above the surface); NaN where it worked out none.
  double ceiling = std::numeric_limits<double>::quiet_NaN();
};

// The gas of one plan mix.
struct MixUse {
  double f_o2 = 0.0;
  double f_he = 0.0;
  double gas_used = 0.0;         // volume at the surface, in Schedule::volume_unit
  bool counted = false;          // open-circuit gas was counted for this mix (on a rebreather
                                 // plan only bail-out legs count)
};

// A calculated dive: the rows and totals in numbers, and the state carried
// to the next dive. Text is made from it elsewhere.
struct Schedule {
  std::vector<ScheduleRow> rows;
  std::vector<MixUse> mixes;     // one per plan mix, in the plan's order (oxygen ascending)
  double cns_before = 0.0;       // percent: the CNS the calculation started from
  double cns_after = 0.0;        // percent, at the surface
  double otu = 0.0;              // the dive's oxygen tolerance units
  double deco_zone_start = 0.0;  // depth units
  bool metric = false;           // depth units are metres of water (else feet)
  std::int32_t breathing_mode = kBreathingOpenCircuit;  // of the plan: open or closed circuit
  VolumeUnit volume_unit = VolumeUnit::cubic_feet;  // of the gas volumes, as the settings name it
  TissueSnapshot carried_out{};  // the compartment state for the next dive
};

}  // namespace brennic
