#pragma once

#include <string>

#include "results/warning_checks.h"

namespace brennic {

// Findings of one kind on neighbouring rows: the worst of them, the first
// and the last.
struct FindingRun {
  Finding worst;
  Finding first;
  Finding last;
  int count = 0;
};

// The warning in a diver's words: what, how much, where, against which
// limit; for a run also the rows it spans.
std::string warning_text(const WarningContext& context, const FindingRun& run);

}  // namespace brennic
