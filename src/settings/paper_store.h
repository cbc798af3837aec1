#pragma once

#include <string>

namespace brennic {

// The paper the diver chose for printed and exported slates, kept as
// "A4" or "Letter" under "slate/paper" beside the stored settings. Empty
// when none was chosen (or the stored value is not text).
std::string load_paper_name();

// Empty on success; otherwise what failed (the stored value is as it was).
std::string save_paper_name(const std::string& name);

// Whether the slate gets the page comparing the two models of the Compare
// window, kept under "slate/compare"; not unless the diver ticked it.
bool load_slate_compare();
std::string save_slate_compare(bool wanted);

}  // namespace brennic
