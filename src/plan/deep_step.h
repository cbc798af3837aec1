#pragma once

#include <optional>

#include "plan/rate_bands.h"

namespace brennic {

// Depth G below which the final ascent uses twice the stop size: about half
// the maximum depth, a multiple of 2 * stop_step (in tenths of a depth unit)
// and at least 30 m / 100 ft. Empty when the stop size cannot be stepped to
// such a depth (its tenths do not round to a divisor of the start value).
std::optional<double> deep_step_depth(double max_depth, double stop_step, bool metric);

// Reaches the ascent bands down to G, splits the band that holds G and
// doubles the stop size of every band that ends at or below G.
void apply_deep_step(BandList& ascent, double deep_step, double stop_step);

}  // namespace brennic
