#pragma once

namespace brennic {

// Depth units of water per atmosphere: feet or metres, salt or fresh water.
double units_per_atm(bool metric, bool fresh_water);

// Alveolar water vapour pressure in depth units (the same in salt and fresh water).
double water_vapour_pressure(bool metric);

// Barometric pressure at an elevation (feet, or metres when metric), in
// depth units of `units_per_atm` per atmosphere.
double surface_pressure(double elevation, bool metric, double units_per_atm);

}  // namespace brennic
