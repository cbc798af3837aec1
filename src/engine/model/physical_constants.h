#pragma once

#include "engine/model/internal_only.h"

namespace brennic {

inline constexpr double kPascalPerAtm = 101325.0;
inline constexpr double kAtmPerPascal = 9.869232667160129e-06;
inline constexpr double kAtmPerBar = 0.9869232667160128;
inline constexpr double kAtmPerMmHg = 0.0013157894736842105;  // 1/760

}  // namespace brennic
