#pragma once

#include "engine/model/internal_only.h"

#include "engine/tissue_snapshot.h"

namespace brennic {

// Half-times in minutes, compartment 1 first. They document the rate
// constants below; no computation reads them.
extern const CompartmentArray half_time_he;
extern const CompartmentArray half_time_n2;

// Rate constants per minute (ln 2 / half-time, to 15 significant digits),
// used as stored and never recomputed.
extern const CompartmentArray k_he;
extern const CompartmentArray k_n2;

// 1/k of every compartment, as the Schreiner equation uses it.
extern const CompartmentArray inv_k_he;
extern const CompartmentArray inv_k_n2;

}  // namespace brennic
