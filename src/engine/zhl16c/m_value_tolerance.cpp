#include "engine/zhl16c/m_value_tolerance.h"

#include <algorithm>

namespace brennic {

CompartmentArray tolerated_ambient_pressures(const MValueLines& lines, const CompartmentArray& p_he,
                                             const CompartmentArray& p_n2, double gf) {
  CompartmentArray tolerated{};
  for (int i = 0; i < kCompartments; ++i) {
    const double p = p_n2[i] + p_he[i];
    if (!(p > 0)) continue;
    const double a = (lines.a_n2[i] * p_n2[i] + lines.a_he[i] * p_he[i]) / p;
    const double b = (lines.b_n2[i] * p_n2[i] + lines.b_he[i] * p_he[i]) / p;
    tolerated[i] = (p - a * gf) / (gf / b + 1.0 - gf);
  }
  return tolerated;
}

double tolerated_ambient_pressure(const MValueLines& lines, const CompartmentArray& p_he,
                                  const CompartmentArray& p_n2, double gf) {
  const CompartmentArray tolerated = tolerated_ambient_pressures(lines, p_he, p_n2, gf);
  return *std::max_element(tolerated.begin(), tolerated.end());
}

}  // namespace brennic
