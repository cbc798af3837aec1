#pragma once

namespace brennic {

// trunc(step / range × 100); 0 for an empty range.
inline int progress_percent(int range, int step) {
  if (range <= 0) return 0;
  return static_cast<int>(static_cast<double>(step) / static_cast<double>(range) * 100.0);
}

}  // namespace brennic
