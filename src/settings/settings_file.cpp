#include "settings/settings_file.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryFile>

#include "settings/posix_io.h"
#include "settings/storage_location.h"
#include "settings/write_target.h"

namespace brennic {
namespace {

// Far beyond any settings file Brennic writes (a few kilobytes).
constexpr std::size_t kMaxSettingsFileBytes = 16 * 1024 * 1024;

QString scratch_template() { return QDir::tempPath() + QStringLiteral("/brennic-settings-XXXXXX.ini"); }

StoreValues values_of(const QSettings& store, bool* damaged) {
  StoreValues values;
  for (const QString& key : store.allKeys()) values.insert(key, store.value(key));
  if (damaged != nullptr) *damaged = store.status() != QSettings::NoError;
  return values;
}

// QSettings keeps what it read of a file by name and reads it again only
// when its size or time stamp (in milliseconds) changed: a file replaced
// within the same millisecond could be answered from the earlier reading.
// A copy under a name never used before is always read afresh.
bool parse_copy(const QByteArray& bytes, StoreValues& values, bool* damaged) {
  QTemporaryFile copy(scratch_template());
  if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) return false;
  copy.close();
  const QSettings store(copy.fileName(), QSettings::IniFormat);
  values = values_of(store, damaged);
  return true;
}

bool same_value(const QVariant& a, const QVariant& b) {
  return a == b || (a.typeId() != QMetaType::QByteArray && a.toString() == b.toString());
}

bool same_values(const StoreValues& a, const StoreValues& b) {
  if (a.keys() != b.keys()) return false;
  for (auto it = a.cbegin(); it != a.cend(); ++it) {
    if (!same_value(it.value(), b.value(it.key()))) return false;
  }
  return true;
}

// Every stored value; what made the file unreadable (then nothing is read).
std::string read_values(StoreValues& values, bool* damaged) {
  if (damaged != nullptr) *damaged = false;
  const std::string path = store_paths().settings;
  std::string problem;
  const std::optional<std::string> bytes = read_file_bytes(path, kMaxSettingsFileBytes, problem);
  if (!bytes) return problem;
  if (parse_copy(QByteArray::fromStdString(*bytes), values, damaged)) return {};
  // No room for the copy: QSettings reads the file itself.
  const QSettings store(QFile::decodeName(QByteArray::fromStdString(path)), QSettings::IniFormat);
  values = values_of(store, damaged);
  return {};
}

}  // namespace

StoreValues read_store_values(bool* damaged) {
  StoreValues values;
  if (!read_values(values, damaged).empty() && damaged != nullptr) *damaged = true;
  return values;
}

QByteArray render_store_values(const StoreValues& values, std::string& problem) {
  problem.clear();
  QTemporaryFile scratch(scratch_template());
  if (!scratch.open()) {
    problem = "cannot make a scratch file in " + QDir::tempPath().toStdString();
    return {};
  }
  scratch.close();
  {
    QSettings store(scratch.fileName(), QSettings::IniFormat);
    store.clear();
    for (auto it = values.cbegin(); it != values.cend(); ++it) store.setValue(it.key(), it.value());
    store.sync();
    if (store.status() != QSettings::NoError) problem = "the new settings could not be written out";
  }
  QByteArray bytes;
  if (problem.empty()) {
    QFile written(scratch.fileName());
    if (written.open(QIODevice::ReadOnly)) bytes = written.readAll();
    StoreValues read_back;
    bool damaged = false;
    if (!parse_copy(bytes, read_back, &damaged) || damaged || !same_values(read_back, values)) {
      problem = "the new settings did not read back as written (is the disk full?)";
    }
  }
  return problem.empty() ? bytes : QByteArray();
}

PendingFile prepare_store_edit(const std::function<void(StoreValues&)>& edit, std::string& problem) {
  StoreValues values;
  // A malformed file is rewritten with what could be read of it; one that
  // cannot be read at all is left alone.
  problem = read_values(values, nullptr);
  if (!problem.empty()) return {};
  edit(values);
  const QByteArray bytes = render_store_values(values, problem);
  if (!problem.empty()) return {};
  const std::string target = write_target(store_paths().settings, problem);
  if (!problem.empty()) return {};
  std::string folder_problem = make_folder(folder_of(target));
  if (!folder_problem.empty()) {
    problem = folder_problem;
    return {};
  }
  return PendingFile::prepare(target, bytes.toStdString(), problem);
}

std::string edit_store(const std::function<void(StoreValues&)>& edit) {
  std::string problem;
  const auto lock = lock_store(problem);
  if (!lock) return problem;
  PendingFile pending = prepare_store_edit(edit, problem);
  if (!problem.empty()) return problem;
  problem = pending.commit();
  if (!problem.empty()) return problem;
  return sync_folder(folder_of(pending.path()));
}

std::optional<std::int32_t> stored_whole_number(const StoreValues& values, const QString& key) {
  const QVariant value = values.value(key);
  if (!value.isValid()) return std::nullopt;
  bool ok = false;
  const int number = value.toString().toInt(&ok);
  if (!ok) return std::nullopt;
  return number;
}

std::optional<bool> stored_flag(const StoreValues& values, const QString& key) {
  const QString text = values.value(key).toString();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return std::nullopt;
}

}  // namespace brennic
