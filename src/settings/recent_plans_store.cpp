#include "settings/recent_plans_store.h"

#include <algorithm>

#include <QStringList>

#include "settings/settings_file.h"

namespace brennic {
namespace {

const QString kRecentKey = QStringLiteral("plan_files/recent");

}  // namespace

std::vector<std::string> load_recent_plans() {
  std::vector<std::string> paths;
  const QVariant value = read_store_values().value(kRecentKey);
  // An INI file keeps a list of one as plain text.
  const QStringList stored = value.canConvert<QStringList>() ? value.toStringList() : QStringList();
  for (const QString& path : stored) {
    if (!path.isEmpty() && paths.size() < kRecentPlansKept) paths.push_back(path.toStdString());
  }
  return paths;
}

std::string save_recent_plans(const std::vector<std::string>& paths) {
  QStringList stored;
  for (const std::string& path : paths) stored.push_back(QString::fromStdString(path));
  return edit_store([&stored](StoreValues& values) { values.insert(kRecentKey, stored); });
}

std::vector<std::string> with_recent_plan(std::vector<std::string> paths, const std::string& path) {
  paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
  paths.insert(paths.begin(), path);
  if (paths.size() > kRecentPlansKept) paths.resize(kRecentPlansKept);
  return paths;
}

}  // namespace brennic
