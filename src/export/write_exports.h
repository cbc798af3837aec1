#pragma once

#include <ostream>

#include "cli/export_options.h"

namespace brennic {

// Writes the slate and the profile asked for by --pdf and --profile, each
// said on `err` when it could not be written; false when a file was not
// written. Only these need Qt Gui: its application is made here, on the
// offscreen platform, the first time.
bool write_exports(const CliOptions& options, const ExportSource& source, std::ostream& err);

}  // namespace brennic
