#include "settings/storage_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace brennic {
namespace {

QString home_folder() { return qEnvironmentVariable(kHomeVariable); }

QString in_data_folder(const char* file_name) {
  return QDir(data_folder()).filePath(QString::fromLatin1(file_name));
}

}  // namespace

void set_application_identity() {
  QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganization));
  QCoreApplication::setApplicationName(QString::fromLatin1(kApplication));
}

std::unique_ptr<QSettings> open_settings_store() {
  const QString home = home_folder();
  if (home.isEmpty()) {
    return std::make_unique<QSettings>(QString::fromLatin1(kOrganization),
                                       QString::fromLatin1(kApplication));
  }
  return std::make_unique<QSettings>(QDir(home).filePath(QString::fromLatin1(kSettingsFileName)),
                                     QSettings::IniFormat);
}

QString data_folder() {
  const QString home = home_folder();
  if (!home.isEmpty()) return home;
  set_application_identity();
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool make_data_folder() {
  const QString folder = data_folder();
  return !folder.isEmpty() && QDir().mkpath(folder);
}

QString tissue_file_path() { return in_data_folder(kTissueFileName); }

QString log_file_path() { return in_data_folder(kLogFileName); }

}  // namespace brennic
