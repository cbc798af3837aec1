#include "settings/tissue_file.h"

#include <array>
#include <cstring>

#include <QFile>
#include <QSaveFile>

#include "settings/storage_location.h"

namespace brennic {

void read_snapshot_file(const QString& path, TissueSnapshot& snapshot) {
  std::array<char, kTissueSnapshotSize> bytes{};
  qint64 delivered = 0;
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) delivered = file.read(bytes.data(), kTissueSnapshotSize);
  if (delivered > 0) std::memcpy(&snapshot, bytes.data(), static_cast<std::size_t>(delivered));
  if (delivered < static_cast<qint64>(kTissueSnapshotSize)) snapshot.flags = 0;
}

// Unbuffered, so that a short write shows in the count here: an error met
// while commit() flushes a buffer would not stop it from replacing the file.
bool write_snapshot_file(const QString& path, const TissueSnapshot& snapshot) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const qint64 written = file.write(reinterpret_cast<const char*>(&snapshot), kTissueSnapshotSize);
  if (written != static_cast<qint64>(kTissueSnapshotSize) || !file.flush()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

void read_tissue_file(TissueSnapshot& tissue_in) { read_snapshot_file(tissue_file_path(), tissue_in); }

bool write_tissue_file(const TissueSnapshot& tissue_out) {
  return make_data_folder() && write_snapshot_file(tissue_file_path(), tissue_out);
}

}  // namespace brennic
