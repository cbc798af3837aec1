#pragma once

#include <string>

namespace brennic {

// The paper the diver chose for printed and exported slates, kept as
// "A4" or "Letter" under "slate/paper" beside the stored settings. Empty
// when none was chosen (or the stored value is not text).
std::string load_paper_name();

// Empty on success; otherwise what failed (the stored value is as it was).
std::string save_paper_name(const std::string& name);

}  // namespace brennic
