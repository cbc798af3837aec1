#pragma once

#include <array>
#include <string>

#include "contingency/contingency_calculator.h"

namespace brennic {

// The contingency table: one row per scenario.
inline constexpr int kContingencyColumnCount = 8;
using ContingencyCells = std::array<std::string, kContingencyColumnCount>;

// "Scenario", "First stop", "Deco", "Run", "CNS %", "OTU", "Gas used", "Run vs planned".
const ContingencyCells& contingency_headings();

// The name and gas columns are text, read from the left; the others are
// numbers, aligned on the right.
bool contingency_column_is_text(int column);

struct ContingencyRow {
  // With a schedule: the name, "21 m" (or "-" without a stop), deco and
  // run time as the schedule shows times, CNS after the dive, OTU, the gas
  // of each mix breathed ("10/70 2345, 50 412 cuft"; with "SHORT: 18/45"
  // after it when the mix needs more than its cylinders hold with their
  // reserve), and the run time
  // against the planned schedule ("+12:30", with seconds; empty on the
  // planned row and when the planned dive has no schedule).
  // Without one: the name, then the message ("ERROR: ..." or "Error: ...").
  ContingencyCells cells;
  bool message = false;
  bool short_of_gas = false;  // the scenario needs more gas than is carried
};

ContingencyRow contingency_row(const ScenarioResult& scenario, const ScenarioResult& planned);

}  // namespace brennic
