#pragma once

#include <string>

#include "cli/cli_options.h"
#include "cli/stored_data.h"

namespace brennic {

// The state before the dive: --tissue-in, else the stored tissue file (none
// with --defaults, `stored` null). A file named but not usable is refused,
// never taken for a first dive: empty, or the problem.
std::string read_tissue_in(const CliOptions& o, StoredData* stored, TissueSnapshot& tissue_in);

}  // namespace brennic
