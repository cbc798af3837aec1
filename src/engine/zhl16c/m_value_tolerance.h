#pragma once

#include "engine/model/internal_only.h"

#include "engine/tissue_snapshot.h"
#include "engine/zhl16c/zhl16c_coefficients.h"

namespace brennic {

// The lowest ambient pressure each compartment tolerates with its present
// tensions when it may use the fraction `gf` (0 < gf <= 1) of its M-value's
// excess over the ambient pressure. The coefficients of a compartment
// holding both gases are the tension-weighted means of the two gases'
// (a = (a_n2 p_n2 + a_he p_he) / (p_n2 + p_he), b likewise); the tension
// p = p_n2 + p_he is tolerated at ambient pressure
//   P = (p - a gf) / (gf / b + 1 - gf),
// which with gf = 1 is Bühlmann's (p - a) b. A compartment without inert
// gas tolerates any pressure (0). Pressures in depth units.
CompartmentArray tolerated_ambient_pressures(const MValueLines& lines, const CompartmentArray& p_he,
                                             const CompartmentArray& p_n2, double gf);

// The largest of them: the ambient pressure the diver may ascend to.
double tolerated_ambient_pressure(const MValueLines& lines, const CompartmentArray& p_he,
                                  const CompartmentArray& p_n2, double gf);

}  // namespace brennic
