#include "engine/model/decay_cache.h"

#include "engine/model/compartment_tables.h"
#include "engine/model/gas_equations.h"

namespace brennic {

const DecayFactors& DecayCache::factors(double minutes) {
  if (used_ > 0 && entries_[last_].minutes == minutes) return entries_[last_];
  for (int i = 0; i < used_; ++i) {
    if (entries_[static_cast<std::size_t>(i)].minutes == minutes) {
      last_ = static_cast<std::size_t>(i);
      return entries_[last_];
    }
  }
  last_ = static_cast<std::size_t>(next_);
  DecayFactors& entry = entries_[last_];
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
