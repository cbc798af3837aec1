#pragma once

#include <QString>

#include "engine/tissue_snapshot.h"

namespace brennic {

// Reads up to 912 bytes of the file at `path` over `snapshot`; when fewer
// arrive (missing, short or unreadable file) its flags byte is cleared so
// the snapshot counts as invalid.
void read_snapshot_file(const QString& path, TissueSnapshot& snapshot);

// Replaces the file at `path` with the 912 bytes of `snapshot` atomically:
// true only when the whole new file is in place; otherwise the previous file
// stays as it was.
bool write_snapshot_file(const QString& path, const TissueSnapshot& snapshot);

// The same for "vpm_tissue.data" in the data folder.
void read_tissue_file(TissueSnapshot& tissue_in);
bool write_tissue_file(const TissueSnapshot& tissue_out);

}  // namespace brennic
