#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <QMap>
#include <QString>
#include <QVariant>

#include "settings/pending_file.h"

namespace brennic {

// The values of the settings file by name ("vpm_config", "ClimbLine_0", ...).
using StoreValues = QMap<QString, QVariant>;

// Every value of the settings file as QSettings reads it; none when there
// is no file. `damaged` is set when QSettings found the file malformed or
// unreadable (what it could read is still there). The file is read whole
// and parsed from a private copy, so a file replaced a moment ago is never
// answered from an earlier reading.
StoreValues read_store_values(bool* damaged = nullptr);

// The settings file that holds exactly `values`, in QSettings' own INI
// text, checked by reading it back. Empty, with `problem` set, when it
// could not be made.
QByteArray render_store_values(const StoreValues& values, std::string& problem);

// The next settings file: every stored value, changed by `edit`, written
// whole beside the file it will replace (settings/pending_file.h). Call it
// holding the data-folder lock; commit the result to put it in place.
PendingFile prepare_store_edit(const std::function<void(StoreValues&)>& edit, std::string& problem);

// Locks the data folder, prepares the edit and puts it in place. Empty on
// success; otherwise what failed, the stored settings left as they were.
std::string edit_store(const std::function<void(StoreValues&)>& edit);

// A whole number stored as such or as its text; nothing otherwise.
std::optional<std::int32_t> stored_whole_number(const StoreValues& values, const QString& key);

// A flag as an INI file keeps it, the text "true" or "false"; nothing
// otherwise.
std::optional<bool> stored_flag(const StoreValues& values, const QString& key);

}  // namespace brennic
