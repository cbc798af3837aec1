#pragma once

#include <string>
#include <vector>

namespace brennic {

using Choices = std::vector<std::string>;

// from, from + step, ... as long as the value does not pass `to` ("%d").
Choices whole_choices(int from, int to, int step = 1);

// The same by summing a decimal step ("%.Nf"); the sum drifts as sums of
// doubles do, so a list "up to 2.0" in steps of 0.1 from 0.2 ends at 1.9. With below_limit the list stops before reaching `limit`.
Choices summed_choices(double from, double step, double limit, int decimals, bool below_limit = false);

// Hundredths from..to by step, two decimals: 50..160 by 5 gives "0.50" ... "1.60".
Choices hundredth_choices(int from, int to, int step);

// "-" first: the surface-interval lists, where "-" means no previous dive.
Choices with_dash(Choices choices);

// Depth choices of the line dialogs: 3, 6, ... in metres, 10, 20, ... in feet.
Choices depth_choices(bool metric, int metres_to, int feet_to, int metres_from = 3,
                      int feet_from = 10);

}  // namespace brennic
