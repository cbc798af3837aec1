#include <cmath>

#include "engine/deco_engine.h"

namespace brennic {

void DecoEngine::add_schedule_row(const RowValues& v) {
  if (!std::isfinite(v.depth) || !std::isfinite(v.time) || !std::isfinite(v.run_time) ||
      !std::isfinite(v.ppo2) || !std::isfinite(v.end)) {
    nonfinite_seen_ = true;
  }
  rows.push_back(format_schedule_row(v, min_stop_now));
  row_count += 1;
}

bool DecoEngine::results_finite() const {
  auto finite = [](const CompartmentArray& values) {
    for (double v : values) {
      if (!std::isfinite(v)) return false;
    }
    return true;
  };
  if (nonfinite_seen_ || !std::isfinite(walk.cns) || !std::isfinite(walk.otu) ||
      !std::isfinite(deco_zone_start)) {
    return false;
  }
  if (plan_ != nullptr) {
    for (int k = 0; k < plan_->mix_count; ++k) {
      if (!std::isfinite(plan_->mixes[static_cast<std::size_t>(k)].gas_used)) return false;
    }
  }
  return finite(state.max_gradient) && finite(state.adj_crush_n2) && finite(state.adj_crush_he) &&
         finite(state.g_init_n2) && finite(state.g_init_he) && finite(state.p_n2) &&
         finite(state.p_he);
}

}  // namespace brennic
