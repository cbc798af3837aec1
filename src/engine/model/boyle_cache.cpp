#include "engine/model/boyle_cache.h"

namespace brennic {

BoyleCache::BoyleCache() { entries_.reserve(kCapacity); }

const CompartmentArray* BoyleCache::find(double first_stop, double depth, double step,
                                         const CompartmentArray& allow_he,
                                         const CompartmentArray& allow_n2,
                                         const BoylePressures& pressures,
                                         const CompartmentArray** deco_n2) {
  if (allow_he != allow_he_ || allow_n2 != allow_n2_ || !(pressures == pressures_)) {
    // New allowable gradients or pressures: nothing solved before still holds.
    entries_.clear();
    allow_he_ = allow_he;
    allow_n2_ = allow_n2;
    pressures_ = pressures;
    return nullptr;
  }
  for (const Entry& entry : entries_) {
    if (entry.depth == depth && entry.first_stop == first_stop && entry.step == step) {
      *deco_n2 = &entry.deco_n2;
      return &entry.deco_he;
    }
  }
  return nullptr;
}

void BoyleCache::store(double first_stop, double depth, double step,
                       const CompartmentArray& deco_he, const CompartmentArray& deco_n2) {
  if (entries_.size() < kCapacity) entries_.push_back({first_stop, depth, step, deco_he, deco_n2});
}

}  // namespace brennic
