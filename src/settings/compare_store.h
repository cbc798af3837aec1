#pragma once

#include <string>

#include "settings/settings_file.h"
#include "settings_block/compare_sides.h"

namespace brennic {

// The two models of the Compare window, in keys of their own:
// "compare/1/model" and "compare/2/model" hold the command line's model
// name ("vpm-b", "zhl16c"), ".../conservatism" 0..5, ".../gf_low" and
// ".../gf_high" whole percent. A missing or unusable value reads as the
// side's default (VPM-B +2 beside ZH-L16C GF 30/70).
CompareSides read_compare_sides(const StoreValues& values);
void put_compare_sides(StoreValues& values, const CompareSides& sides);

CompareSides load_compare_sides();
// Into the settings file, as one edit; empty on success, else what failed.
std::string save_compare_sides(const CompareSides& sides);

}  // namespace brennic
