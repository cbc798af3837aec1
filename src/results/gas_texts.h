#pragma once

#include <string>
#include <vector>

#include "results/gas_plan.h"

namespace brennic {

// Gas figures are shown on the safe side: what is needed, kept back or
// required and the turn pressure rounded up; what is carried and the end
// pressure rounded down. Litres and bar in whole numbers, cubic feet to a
// tenth, psi in whole numbers.
enum class Rounding { up, down };
std::string gas_volume_text(double volume, VolumeUnit unit, Rounding rounding);
std::string gas_pressure_text(double pressure, CylinderUnits units, Rounding rounding);

// The columns of the gas table: "Mix", "Cylinders", "Reserve rule",
// "Needed", "Reserve", "Required", "Available", "End", "Turn".
const std::vector<std::string>& gas_plan_headings();

// One row of the table; the turn pressure "-" where none applies, "SHORT"
// after the end pressure of a mix whose required gas exceeds what it holds,
// "runs out" for an end pressure below 0.
std::vector<std::string> gas_plan_row(const MixGasPlan& mix, VolumeUnit unit);

// The table as aligned text under "Gas plan (...):", the gas law named,
// each line ended by a line feed; empty when no mix has cylinders.
std::string gas_plan_text(const GasPlan& plan);

// The same for a narrow report, a few short lines a mix:
//   18/45: 2x12 l at 232 bar, minimum gas
//    needed 4044 l + reserve 2297 l
//    = 6340 l of 5568 l: SHORT
//    end 63 bar, turn 128 bar
std::string gas_report_text(const GasPlan& plan);

// The warning text of a mix whose cylinders hold less than it requires.
std::string gas_shortage_text(const MixGasPlan& mix, VolumeUnit unit);

}  // namespace brennic
