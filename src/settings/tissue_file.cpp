#include "settings/tissue_file.h"

#include <QFile>

#include "settings/snapshot_file.h"
#include "settings/storage_location.h"

namespace brennic {

void read_tissue_file(TissueSnapshot& tissue_in) {
  read_snapshot_file(QFile::encodeName(tissue_file_path()).toStdString(), tissue_in);
}

bool write_tissue_file(const TissueSnapshot& tissue_out) {
  return make_data_folder() &&
         write_snapshot_file(QFile::encodeName(tissue_file_path()).toStdString(), tissue_out);
}

}  // namespace brennic
