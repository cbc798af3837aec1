#pragma once

#include <string>
#include <vector>

#include "plan/plan_builder.h"
#include "plan/pointer_list.h"

namespace brennic {

// One rate line as a depth band. Descent rates are positive, ascent rates
// negative; stop_step is used by ascent bands only.
struct RateBand {
  double from_depth = 0.0;
  double to_depth = 0.0;
  double rate = 0.0;
  double stop_step = 0.0;
};

using BandList = PointerList<RateBand>;

// Reads at most kMaxRateLines descent lines; refuses a rate that is not > 0.
bool read_descent_bands(const std::vector<std::string>& lines, BandList& bands, PlanFailure& failure);

// Reads at most kMaxRateLines ascent lines, storing the rate negated with
// `stop_step`; refuses a stored rate that is not < 0.
bool read_ascent_bands(const std::vector<std::string>& lines, double stop_step, BandList& bands,
                       PlanFailure& failure);

// Descent bands by from_depth ascending, ascent bands descending (from-depths
// less than 1 apart compare equal); the descent starts at 0.0 and the ascent
// ends at 0.0.
void order_and_close_bands(BandList& descent, BandList& ascent);

// Consecutive bands must meet within 0.001, ascent bands tested first.
bool check_band_gaps(const BandList& descent, const BandList& ascent, PlanFailure& failure);

// Gives the last stop depth its own band when it differs from the stop size.
void add_last_stop_band(BandList& ascent, double last_stop, double stop_step);

// The band a descent from `depth` toward `target` travels in: the last band
// whose from_depth <= depth (the first when none is). The last band is
// first stretched down to a deeper target.
const RateBand& descent_band_at(BandList& descent, double depth, double target);

// The band an ascent from `depth` travels in: the last band whose
// from_depth >= depth, after the first band was raised to a deeper depth.
const RateBand& ascent_band_at(BandList& ascent, double depth);

}  // namespace brennic
