#pragma once

#include <string>

#include "app/message_box.h"
#include "settings/save_transaction.h"

namespace brennic {

inline constexpr char kSaveDivelog[] = "Save divelog";

// The box after a Save that was carried out: "Tissue loads saved\nLog saved"
// (with a word on a realigned log), or what was and was not saved and why.
MessageBoxText save_message(const SaveOutcome& outcome);

// The box at start-up when the tissue file is there but cannot be used:
// names the file and what is wrong with it, and says that plans start as a
// first dive unless the file is restored.
MessageBoxText tissue_refused_notice(const std::string& file, const std::string& problem);

// The box when settings or page lines could not be stored: `what` is "The
// settings" or "The plan lines".
MessageBoxText not_stored_notice(const std::string& what, const std::string& problem);

// The box when the stored lines of the plan pages could not follow a change
// of the depth unit: they are still in the previous unit.
MessageBoxText stored_lines_not_converted_notice(const std::string& problem);

// Shown beside the model label while the previous dive is unknown because
// the tissue file was refused.
inline constexpr char kPreviousDiveUnknown[] = "previous dive unknown";

}  // namespace brennic
