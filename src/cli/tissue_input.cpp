#include "cli/tissue_input.h"

namespace brennic {

std::string read_tissue_in(const CliOptions& o, StoredData* stored, TissueSnapshot& tissue_in) {
  if (!o.tissue_in.empty()) {
    const SnapshotFileRead read = read_snapshot_file(o.tissue_in, tissue_in);
    if (read.state == SnapshotFileState::loaded) return {};
    return "--tissue-in " + o.tissue_in + " " + read.problem;
  }
  if (stored == nullptr) return {};
  const SnapshotFileRead read = stored->read_tissue_file(tissue_in);
  if (read.state != SnapshotFileState::refused) return {};
  return read.problem +
         ".\nRestore it, plan from another snapshot with --tissue-in, or move it aside to plan a "
         "first dive";
}

}  // namespace brennic
