#include "engine/decay_cache.h"

#include "engine/compartment_tables.h"
#include "engine/gas_equations.h"

namespace brennic {

const DecayFactors& DecayCache::factors(double minutes) {
  for (int i = 0; i < used_; ++i) {
    if (entries_[static_cast<std::size_t>(i)].minutes == minutes) return entries_[static_cast<std::size_t>(i)];
  }
  DecayFactors& entry = entries_[static_cast<std::size_t>(next_)];
  next_ = (next_ + 1) % kEntries;
  if (used_ < kEntries) ++used_;
  entry.minutes = minutes;
  for (int i = 0; i < kCompartments; ++i) {
    entry.he[i] = decay_factor(k_he[i], minutes);
    entry.n2[i] = decay_factor(k_n2[i], minutes);
  }
  return entry;
}

}  // namespace brennic
