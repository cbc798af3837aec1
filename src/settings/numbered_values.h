#pragma once

#include <string>
#include <vector>

#include "settings/settings_file.h"

namespace brennic {

// A series of string values "<prefix>0" .. "<prefix>9" holding one list.
inline constexpr int kSeriesLength = 10;

// The series in order, up to the first missing, empty or non-string value.
std::vector<std::string> read_numbered_values(const StoreValues& store, const char* prefix);

// Deletes the whole series, then writes the lines from 0 up to the first
// empty one, at most kSeriesLength of them.
void write_numbered_values(StoreValues& store, const char* prefix, const std::vector<std::string>& lines);

}  // namespace brennic
