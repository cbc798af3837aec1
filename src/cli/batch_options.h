#pragma once

#include <ostream>

#include "cli/cli_options.h"
#include "cli/stored_data.h"

namespace CLI {
class App;
}

namespace brennic {

// --batch FILE|- and --jobs N. A batch takes every plan from its lines, so
// the options that give or print a single plan cannot be used with it.
void describe_batch_options(CLI::App& app, CliOptions& options);

// Reads the batch (a regular file, or standard input for "-"), the state
// before the dives (--tissue-in, the stored tissue file, or none with
// --defaults) and the stored elevation of the saved dive, and calculates
// every line. Returns the exit status: run_batch's, or 2 when the batch or
// the state before the dives cannot be read.
int run_batch_option(const CliOptions& options, StoredData* stored, std::ostream& out, std::ostream& err);

}  // namespace brennic
