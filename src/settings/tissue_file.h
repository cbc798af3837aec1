#pragma once

#include <string>

#include "engine/tissue_snapshot.h"
#include "settings/snapshot_file.h"

namespace brennic {

// "vpm_tissue.data" in the data folder, read as any snapshot file
// (settings/snapshot_file.h): missing means no previous dive is known; a
// file that is there but not a usable snapshot is refused, tissue_in left
// invalid and the file untouched.
SnapshotFileRead read_tissue_file(TissueSnapshot& tissue_in);

// Replaces the tissue file holding the data-folder lock: empty on success,
// otherwise what failed (the previous file then stays whole).
std::string write_tissue_file(const TissueSnapshot& tissue_out);

}  // namespace brennic
