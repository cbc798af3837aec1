#pragma once

#include <string>

#include "engine/tissue_snapshot.h"

namespace brennic {

enum class SnapshotFileState { loaded, missing, refused };

struct SnapshotFileRead {
  SnapshotFileState state = SnapshotFileState::missing;
  std::string problem;  // why it is missing or refused, without the path
};

// Reads a snapshot file: a regular file of exactly 912 bytes whose values
// pass check_snapshot. Special files are refused without being opened, and
// opening never waits (a FIFO swapped in is refused, not read). On anything
// but `loaded` only the flags byte is cleared, so the snapshot counts as
// invalid.
SnapshotFileRead read_snapshot_file(const std::string& path, TissueSnapshot& snapshot);

// Replaces the file at `path`, or the regular file its symbolic links lead
// to, with the 912 bytes of `snapshot` as stored (without_subnormals),
// through a unique temporary file beside it (settings/pending_file.h). Empty on success; otherwise what
// failed, the previous file left whole. A folder, device, FIFO or socket is
// refused, and so is a snapshot that could not be read back.
std::string write_snapshot_file(const std::string& path, const TissueSnapshot& snapshot);

// Why a snapshot would be refused when read back (check_snapshot), so that
// it is not written in the first place; empty when it can be written.
std::string unusable_snapshot_problem(const TissueSnapshot& snapshot);

// The snapshot's bytes as stored.
std::string_view snapshot_bytes(const TissueSnapshot& snapshot);

}  // namespace brennic
