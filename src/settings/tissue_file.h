#pragma once

#include "engine/tissue_snapshot.h"

namespace brennic {

// "vpm_tissue.data" in the data folder, read and written as any snapshot
// file (settings/snapshot_file.h).
void read_tissue_file(TissueSnapshot& tissue_in);
bool write_tissue_file(const TissueSnapshot& tissue_out);

}  // namespace brennic
