#pragma once

#include "engine/tissue_snapshot.h"

namespace brennic {

// Reads up to 912 bytes of "vpm_tissue.data" over `tissue_in`; when fewer
// arrive (missing, short or unreadable file) its flags byte is cleared so
// the snapshot counts as invalid.
void read_tissue_file(TissueSnapshot& tissue_in);

// Replaces "vpm_tissue.data" with the 912 bytes of `tissue_out` atomically:
// true only when the whole new file is in place; otherwise the previous file
// stays as it was.
bool write_tissue_file(const TissueSnapshot& tissue_out);

}  // namespace brennic
