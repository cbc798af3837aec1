#pragma once

#include "cli/stored_data.h"

namespace brennic {

// The stored state on the QSettings store and the files in the data folder.
std::unique_ptr<StoredData> open_stored_data(std::string& problem);

}  // namespace brennic
