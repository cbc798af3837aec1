#pragma once

#include <string>

#include "engine/tissue_snapshot.h"

namespace brennic {

// Reads up to 912 bytes of the file at `path` over `snapshot`; when fewer
// arrive (missing, short or unreadable file) its flags byte is cleared so
// the snapshot counts as invalid.
void read_snapshot_file(const std::string& path, TissueSnapshot& snapshot);

// Replaces the file at `path` with the 912 bytes of `snapshot` atomically (a
// new file beside it, flushed to disk, then renamed over it): true only when
// the whole new file is in place; otherwise the previous file stays as it was.
bool write_snapshot_file(const std::string& path, const TissueSnapshot& snapshot);

}  // namespace brennic
