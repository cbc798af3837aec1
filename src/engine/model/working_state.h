#pragma once

#include "engine/model/internal_only.h"

#include <array>
#include <cstdint>
#include <optional>

#include "engine/tissue_snapshot.h"
#include "plan/dive_plan.h"

namespace brennic {

// Values the profile walk keeps while it goes over the plan's legs.
struct WalkState {
  double interlevel_time = 0.0;  // minutes of ascents and stops between levels so far
  double previous_stop_end = 0.0;
  double interlevel_stop_mark = 0.0;
  bool stops_made = false;
  double resume_stop_depth = 0.0;
  bool last_travel_was_ascent = false;
  bool profile_has_ascent = false;
  double ascent_end_depth = 0.0;
  double boyle_first_stop = 0.0;
  double deco_start_time = 0.0;
  double cns = 0.0;  // percent
  double otu = 0.0;
  int stop_count = 0;  // stops made so far in this pass
};

// What one pass over the profile works out from the dive start: the
// tensions and crushing pressures, the clock, the breathing, the oxygen
// and gas totals. Every pass starts from a copy taken at the dive start.
struct PassState {
  CompartmentArray p_he{};
  CompartmentArray p_n2{};
  CompartmentArray p_he_start{};  // at the start of the last travel
  CompartmentArray p_n2_start{};
  CompartmentArray onset_amb_pressure{};
  CompartmentArray onset_gas_tension{};
  CompartmentArray max_crush_he{};
  CompartmentArray max_crush_n2{};
  double run_time = 0.0;      // minutes
  double segment_time = 0.0;  // minutes
  std::int32_t segment_number = 0;
  std::uint8_t constant_depth_flag = 0;
  // The leg breathed now: its mix (1-based), setpoint or mark, and what they mean.
  int current_mix = 1;
  double setpoint = 0.0;
  bool oc_bailout_active = false;
  bool ccr_active = false;
  double min_stop_now = 1.0;  // minutes
  WalkState walk;
  std::array<double, kMaxMixes> gas_used{};  // per plan mix, in the breathing rates' unit
  std::array<bool, kMaxMixes> gas_counted{};
  bool nonfinite_seen = false;  // a row got a number that is not finite
};

struct VpmBeState {
  bool vpm_be_active = false;
  double vpm_be_stop_factor = 0.0;
  double vpm_be_time_factor = 0.0;
  double vpm_be_deepest_stop = 0.0;
};

// The critical-volume repetition: passes until the deco time settles.
struct RepetitionState {
  bool first_pass = true;
  CompartmentArray previous_totals{};
  double previous_deco_time = 4294967295.0;
};

// Where the final ascent starts: its trials and its final pass start there.
struct AscentStart {
  CompartmentArray p_he{};
  CompartmentArray p_n2{};
  double run_time = 0.0;
  std::int32_t segment_number = 0;
};

struct FinalAscentState {
  double first_stop = 0.0;  // depth units; 0 when no stop is needed
  double rate = 0.0;        // of the leg in force
  double step = 0.0;        // stop size of the leg in force
  bool deco_needed = false;
  AscentStart start;
};

// Everything a calculation works on, set to its start values (= {}) when a
// calculation begins.
struct WorkingState {
  PassState pass;
  PassState dive_start;
  // The walk's results when it has no ascents between levels: it then reads
  // nothing the repetition changes, and every pass would work them out again.
  std::optional<PassState> walk_end;

  // Bubble model per compartment, worked out in the first pass and relaxed
  // from pass to pass.
  CompartmentArray r_adj_he{};
  CompartmentArray r_adj_n2{};
  CompartmentArray r_regen_he{};
  CompartmentArray r_regen_n2{};
  CompartmentArray adj_crush_he{};
  CompartmentArray adj_crush_n2{};
  CompartmentArray g_init_he{};
  CompartmentArray g_init_n2{};
  CompartmentArray g_allow_he{};
  CompartmentArray g_allow_n2{};
  CompartmentArray g_deco_he{};
  CompartmentArray g_deco_n2{};
  CompartmentArray max_gradient{};
  CompartmentArray phase_volume_time{};

  double barometric_pressure = 0.0;  // depth units
  double altitude_offset = 0.0;      // depth units
  double cns_at_start = 0.0;         // percent, after the surface interval
  double deco_zone_start = 0.0;      // depth units
  int zone_compartment = -1;

  // The stop being made.
  int stop_mix = 0;
  double all_mix_switch_depth = 0.0;
  double accel_allowance = 0.0;
  std::uint8_t previous_stop_done = 0;
  std::uint8_t long_stop_seen = 0;
  std::uint8_t switch_stop_extended = 0;

  VpmBeState vpm_be;
  RepetitionState repetition;
  FinalAscentState final_ascent;
  std::int32_t progress_total = 0;
  std::int32_t progress_count = 0;
};

// Inspired inert-gas pressures and their rates of change per minute.
struct InspiredGas {
  double n2 = 0.0;
  double he = 0.0;
  double n2_rate = 0.0;
  double he_rate = 0.0;
};

struct DecoZone {
  double depth = 0.0;
  int first_compartment = -1;
};

}  // namespace brennic
