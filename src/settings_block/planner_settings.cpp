#include "settings_block/planner_settings.h"

#include <bit>
#include <cstring>
#include <type_traits>

namespace brennic {

static_assert(std::endian::native == std::endian::little,
              "the settings block is stored little-endian, byte for byte");
static_assert(std::is_standard_layout_v<PlannerSettings>);
static_assert(std::is_trivially_copyable_v<PlannerSettings>);
static_assert(sizeof(PlannerSettings) == kSettingsBlockSize);
static_assert(offsetof(PlannerSettings, descent_setpoint) == 0);
static_assert(offsetof(PlannerSettings, last_dive_elevation) == 8);
static_assert(offsetof(PlannerSettings, depth_unit) == 12);
static_assert(offsetof(PlannerSettings, metric) == 16);
static_assert(offsetof(PlannerSettings, volume_unit) == 20);
static_assert(offsetof(PlannerSettings, min_stop_index) == 24);
static_assert(offsetof(PlannerSettings, conservatism) == 28);
static_assert(offsetof(PlannerSettings, dive_elevation) == 32);
static_assert(offsetof(PlannerSettings, hours_at_elevation) == 40);
static_assert(offsetof(PlannerSettings, ascended_from) == 48);
static_assert(offsetof(PlannerSettings, travel_hours) == 56);
static_assert(offsetof(PlannerSettings, average_elevation) == 64);
static_assert(offsetof(PlannerSettings, extend_switch_stops) == 68);
static_assert(offsetof(PlannerSettings, o2_window) == 69);
static_assert(offsetof(PlannerSettings, all_mix_changes) == 70);
static_assert(offsetof(PlannerSettings, switch_stop_shallow) == 72);
static_assert(offsetof(PlannerSettings, switch_stop_deep) == 80);
static_assert(offsetof(PlannerSettings, stop_step) == 88);
static_assert(offsetof(PlannerSettings, last_stop_oc) == 96);
static_assert(offsetof(PlannerSettings, last_stop_ccr) == 104);
static_assert(offsetof(PlannerSettings, bottom_rmv) == 112);
static_assert(offsetof(PlannerSettings, deco_rmv) == 120);
static_assert(offsetof(PlannerSettings, max_ppo2_rich) == 128);
static_assert(offsetof(PlannerSettings, max_ppo2_mid) == 136);
static_assert(offsetof(PlannerSettings, max_ppo2_lean) == 144);
static_assert(offsetof(PlannerSettings, max_depth_o2) == 152);
static_assert(offsetof(PlannerSettings, double_step_deep) == 160);
static_assert(offsetof(PlannerSettings, half_stop_deep) == 161);
static_assert(offsetof(PlannerSettings, add_switch_time) == 162);
static_assert(offsetof(PlannerSettings, water_type) == 164);
static_assert(offsetof(PlannerSettings, setpoint_unit) == 168);
static_assert(offsetof(PlannerSettings, model) == 172);
static_assert(offsetof(PlannerSettings, reserved) == 176);
static_assert(offsetof(PlannerSettings, gauge_at_elevation) == 280);
static_assert(offsetof(PlannerSettings, accel_mix_high) == 281);
static_assert(offsetof(PlannerSettings, accel_mix_mid) == 282);
static_assert(offsetof(PlannerSettings, accel_mix_low) == 283);
static_assert(offsetof(PlannerSettings, accelerate_stops) == 284);
static_assert(offsetof(PlannerSettings, narcotic_o2) == 285);
static_assert(offsetof(PlannerSettings, gap_286) == 286);

SettingsBlock to_block(const PlannerSettings& settings) {
  SettingsBlock block{};
  std::memcpy(block.data(), &settings, kSettingsBlockSize);
  return block;
}

bool from_block(std::span<const std::uint8_t> bytes, PlannerSettings& settings) {
  if (bytes.size() != kSettingsBlockSize) return false;
  std::memcpy(&settings, bytes.data(), kSettingsBlockSize);
  return true;
}

}  // namespace brennic
