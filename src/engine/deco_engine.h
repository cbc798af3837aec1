#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/boyle_cache.h"
#include "engine/bubble_radius.h"
#include "engine/decay_cache.h"
#include "engine/tissue_snapshot.h"
#include "plan/dive_plan.h"
#include "results/breathed_gas.h"
#include "results/schedule_row.h"
#include "settings_block/planner_settings.h"

namespace brennic {

enum class ModelVariant : std::int32_t { vpm = 0, vpm_b = 1, vpm_b_e = 2 };

// Per-compartment model state, compartment 1 first.
struct CompartmentState {
  CompartmentArray p_he{};
  CompartmentArray p_n2{};
  CompartmentArray p_he_start{};
  CompartmentArray p_n2_start{};
  CompartmentArray r_adj_he{};
  CompartmentArray r_adj_n2{};
  CompartmentArray onset_amb_pressure{};
  CompartmentArray onset_gas_tension{};
  CompartmentArray max_crush_he{};
  CompartmentArray max_crush_n2{};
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

// One leg of the final ascent, numbered 1..n in plan order.
struct AscentLeg {
  double depth = 0.0;
  int mix = 0;  // 1-based
  double setpoint = 0.0;
  double rate = 0.0;
  double stop_step = 0.0;
};

// Values the profile walk resets at the start of every pass.
struct WalkState {
  double interlevel_time = 0.0;
  double previous_stop_end = 0.0;
  double interlevel_stop_mark = 0.0;
  bool stops_made = false;
  double resume_stop_depth = 0.0;
  bool last_travel_was_ascent = false;
  bool profile_has_ascent = false;
  double ascent_end_depth = 0.0;
  double boyle_first_stop = 0.0;
  double deco_start_time = 0.0;
  double cns = 0.0;
  double otu = 0.0;
  int stop_count = 0;  // stops made so far in this pass
};

struct VpmBeState {
  bool vpm_be_active = false;
  double vpm_be_stop_factor = 0.0;
  double vpm_be_time_factor = 0.0;
  double vpm_be_deepest_stop = 0.0;
};

inline constexpr int kMaxMixTable = kMaxMixes + 1;  // mix tables are 1-based
inline constexpr int kMaxAscentLegs = kMaxSegments;

// The decompression engine: settings copy, constants, model state and the
// rows of the last calculation.
class DecoEngine {
 public:
  using ProgressCallback = std::function<int(int range, int step)>;

  DecoEngine();

  // --- settings and options -------------------------------------------
  void apply_settings(const PlannerSettings& settings);
  void set_extend_switch_stops(bool on);
  void set_o2_window(bool on);
  void set_all_mix_changes(bool on);
  void set_add_switch_time(bool on);
  void set_critical_radii(double max_depth);
  void select_breathing(double value);
  double min_stop_at(double depth) const;
  void fix_constants();

  // --- the schedule ------------------------------------------------------
  bool calculate(DivePlan& plan);

  // --- gas loading -------------------------------------------------------
  InspiredGas inspired_pressures(double ambient, double rate) const;
  void load_travel_segment(double start_depth, double end_depth, double rate);
  void load_level_segment(double depth, double end_run_time);
  void load_surface_interval(double minutes);
  // Loads the tensions for `minutes` at constant inspired pressures.
  void hold_at(const InspiredGas& gas, double minutes, CompartmentArray& he, CompartmentArray& n2);
  void load_elevation_travel(double minutes, double from_elevation, double to_elevation);
  BreathedGas loop_mix_at_depth(int mix, int direction, double depth) const;

  // --- bubble model --------------------------------------------------------
  void adjust_radii_after_interval(double surface_interval);
  void update_crushing_pressures(double start_depth, double end_depth, double rate);
  void find_impermeability_onset(double start_ambient, double end_ambient, double rate, int i);
  void regenerate_nuclei(double dive_time);
  void compute_initial_gradients();

  // --- zone, ceilings, stops ----------------------------------------------
  DecoZone find_deco_zone_start(double start_depth, double rate) const;
  bool project_ascent(double start_depth, double rate, double step, double& candidate_depth);
  bool make_stop(double stop_depth, double step);
  double compute_ceiling();
  double compute_ceiling_from(int first_compartment) const;
  void update_max_gradient(double depth);

  // --- critical volume ------------------------------------------------------
  void surface_phase_volume_times();
  bool relax_gradients(double deco_time);
  void boyle_compensation(double first_stop, double stop_depth, double step);
  bool level_check(double first_stop, double depth, double step, double minutes_available,
                   const PlanSegment& level, bool& too_short);

  // --- altitude --------------------------------------------------------------
  void set_barometric_pressure(double elevation);
  void acclimatise_to_elevation(const AltitudeInfo& altitude);

  // --- model variants and stop options ---------------------------------------
  bool vpm_be_applies() const;
  void vpm_be_first_stop_factor(double first_stop);
  void vpm_be_time_factor_update(double deco_minutes);
  void set_accel_allowance(double stop_depth);

  // --- rows -------------------------------------------------------------------
  void add_schedule_row(const RowValues& values);
  const DivePlan* plan() const { return plan_; }

  // --- snapshot -------------------------------------------------------------
  void start_from_snapshot(const DivePlan& plan);
  void fill_snapshot(DivePlan& plan) const;

  // --- settings copied by apply_settings ------------------------------------
  double setpoint = 0.0;
  double bottom_rmv = 0.0;
  double deco_rmv = 0.0;
  double switch_stop_shallow = 1.0;
  double switch_stop_deep = 1.0;
  bool extend_switch_stops = false;
  bool gas_in_litres = false;
  bool metric = false;
  double min_stop_time = 1.0;
  std::int32_t conservatism = 0;
  double other_gases_mmhg = 102.0;
  double onset_impermeability_atm = 8.2;
  double skin_compression_gamma_c = 0.257;
  double surface_tension_gamma = 0.0179;
  double crit_volume_lambda = 0.0;
  double regeneration_time_constant = 20160.0;
  std::int32_t last_dive_elevation = 0;
  std::int32_t breathing_mode = kBreathingOpenCircuit;
  bool oc_bailout_active = false;
  bool scr_active = false;
  bool ccr_active = false;
  bool fresh_water = false;
  bool setpoint_in_bar = false;
  bool o2_window = false;
  bool vpm_b = false;
  bool all_mix_changes = false;
  double deep_min_stop_time = 0.0;
  bool add_switch_time = false;
  bool vpm_b_e = false;
  double cns_at_start = 0.0;
  std::int32_t row_mark = 0;
  std::int32_t progress_total = 0;
  std::int32_t progress_count = 0;
  std::int32_t row_count = 0;
  bool narcotic_o2 = false;
  std::vector<ScheduleRow> rows;
  std::string message;
  ProgressCallback progress_callback;
  // A settings value the engine cannot use; calculate refuses to start with it.
  std::string settings_fault;

  // --- constants fixed at the start of a calculation ------------------------
  double units_per_atm = 33.066;
  double water_vapour_pressure = 1.607;
  double other_gases_pressure = 0.0;
  double r_crit_n2_microns = 0.0;
  double r_crit_he_microns = 0.0;
  double r_crit_n2 = 0.0;
  double r_crit_he = 0.0;
  bool imperial = true;

  // --- shared model scalars -------------------------------------------------
  double barometric_pressure = 0.0;
  double altitude_offset = 0.0;
  double run_time = 0.0;
  double segment_time = 0.0;
  std::int32_t segment_number = 0;
  std::uint8_t constant_depth_flag = 0;
  CompartmentState state;

  // --- mixes -----------------------------------------------------------------
  std::array<double, kMaxMixTable> mix_fraction_o2{};
  std::array<double, kMaxMixTable> mix_fraction_he{};
  std::array<double, kMaxMixTable> mix_fraction_n2{};
  int current_mix = 1;
  int stop_mix = 0;

  // --- ascent and stop state ---------------------------------------------------
  double deco_zone_start = 0.0;
  int zone_compartment = -1;
  double ascent_ceiling = 0.0;
  double min_stop_now = 1.0;
  double all_mix_switch_depth = 0.0;
  double accel_allowance = 0.0;
  std::uint8_t previous_stop_done = 0;
  std::uint8_t long_stop_seen = 0;
  std::uint8_t switch_stop_extended = 0;
  std::uint8_t ceiling_cleared = 0;

  WalkState walk;
  VpmBeState vpm_be;
  double max_depth_penalty = 0.0;
  double plan_max_depth = 0.0;
  std::array<AscentLeg, kMaxAscentLegs + 1> ascent_legs{};
  int ascent_leg_count = 0;
  double dive_otu = 0.0;

 private:
  friend class ScheduleDriver;

  // Sets `message` once (the first failure of a calculation wins); returns false.
  bool fail(const std::string& text);
  RadiusSearch radius_search(double g_allow, double p_first_pa, double p_next_pa,
                             double expansion) const;
  // The ceiling each compartment allows with these tensions and gradients.
  CompartmentArray compartment_ceilings(const CompartmentArray& he, const CompartmentArray& n2,
                                        const CompartmentArray& g_he,
                                        const CompartmentArray& g_n2) const;
  void reset_calculation_state();
  // Rows, totals, gas volumes and the state that goes into the snapshot are all finite.
  bool results_finite() const;

  DivePlan* plan_ = nullptr;
  DecayCache decay_cache_;
  BoyleCache boyle_cache_;
  bool nonfinite_seen_ = false;
};

}  // namespace brennic
