#pragma once

#include <memory>

#include <QSettings>
#include <QString>

namespace brennic {

// When set, this folder holds the settings (an INI file) and both data files.
inline constexpr char kHomeVariable[] = "BRENNIC_HOME";
inline constexpr char kOrganization[] = "Kelvane";
inline constexpr char kApplication[] = "Brennic";
inline constexpr char kSettingsFileName[] = "Brennic.ini";
inline constexpr char kTissueFileName[] = "vpm_tissue.data";
inline constexpr char kLogFileName[] = "vpm_log.uni";

// Organization and application names for the native store and data folder.
void set_application_identity();

// BRENNIC_HOME/Brennic.ini when the variable is set, else the native store.
std::unique_ptr<QSettings> open_settings_store();

// BRENNIC_HOME when set, else the writable application data location of
// Kelvane/Brennic (the application identity is set first).
QString data_folder();
// Creates the data folder when missing; false when it cannot exist.
bool make_data_folder();

QString tissue_file_path();
QString log_file_path();

}  // namespace brennic
