#include "engine/zhl16c/m_value_tolerance.h"

#include <algorithm>

#include "engine/model/lanes.h"

namespace brennic {

// With a = A / p and b = B / p (A, B the tension-weighted sums), the
// tolerated pressure (p - a gf) / (gf / b + 1 - gf) is worked out with one
// division: (p p - gf A) B / (p (gf p + (1 - gf) B)).
CompartmentArray tolerated_ambient_pressures(const MValueLines& lines, const CompartmentArray& p_he,
                                             const CompartmentArray& p_n2, double gf) {
  CompartmentArray tolerated{};
  const double rest = 1.0 - gf;
  for (int i = 0; i < kCompartments; i += 2) {
    const Lanes he = lanes_at(p_he, i);
    const Lanes n2 = lanes_at(p_n2, i);
    const Lanes p = n2 + he;
    const Lanes a_sum = lanes_at(lines.a_n2, i) * n2 + lanes_at(lines.a_he, i) * he;
    const Lanes b_sum = lanes_at(lines.b_n2, i) * n2 + lanes_at(lines.b_he, i) * he;
    const auto loaded = p > 0;
    const Lanes denominator = p * (gf * p + rest * b_sum);
    const Lanes pressure = (p * p - gf * a_sum) * b_sum / (loaded ? denominator : Lanes{1.0, 1.0});
    store_lanes(tolerated, i, loaded ? pressure : Lanes{0.0, 0.0});
  }
  return tolerated;
}

double tolerated_ambient_pressure(const MValueLines& lines, const CompartmentArray& p_he,
                                  const CompartmentArray& p_n2, double gf) {
  const CompartmentArray tolerated = tolerated_ambient_pressures(lines, p_he, p_n2, gf);
  return *std::max_element(tolerated.begin(), tolerated.end());
}

}  // namespace brennic
