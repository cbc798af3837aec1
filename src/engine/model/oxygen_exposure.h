#pragma once

#include "engine/model/internal_only.h"

#include <array>

namespace brennic {

// Converts a depth to ambient pressure in atmospheres.
struct AmbientScale {
  double altitude_offset = 0.0;
  double barometric_pressure = 0.0;
  double units_per_atm = 1.0;

  double atm_at(double depth) const {
    return ((altitude_offset + barometric_pressure) + depth) / units_per_atm;
  }
};

// CNS percent per minute for ppO2 0.50 .. 1.80 in hundredths.
extern const std::array<double, 131> cns_rate_table;

// One CNS step of `minutes` at a ppO2 given in hundredths (at least 50).
void add_cns_minutes(double& cns, double minutes, double ppo2_hundredths);

// A segment breathed with a fixed oxygen fraction (open circuit, bail-out,
// semi-closed). from == to means constant depth.
void add_oc_exposure(const AmbientScale& scale, double from, double to, double minutes, double f_o2,
                     double& cns, double& otu);

// A segment breathed closed circuit at `setpoint`, limited by the ambient pressure.
void add_ccr_exposure(const AmbientScale& scale, double setpoint, double from, double to,
                      double minutes, double& cns, double& otu);

// Surface-interval decay with a 90-minute half-time.
void decay_cns(double surface_interval, double& cns);

}  // namespace brennic
