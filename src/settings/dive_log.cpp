#include "settings/dive_log.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include "settings/log_entry.h"
#include "settings/storage_location.h"

namespace brennic {

void append_log_entry(std::int32_t surface_interval, const std::vector<std::string>& level_lines,
                      const std::vector<std::string>& deco_lines) {
  if (!make_data_folder()) return;
  QFile file(log_file_path());
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
  QStringEncoder to_utf16(QStringConverter::Utf16LE);
  const QString entry =
      QString::fromStdString(format_log_entry(surface_interval, level_lines, deco_lines));
  const QByteArray bytes = to_utf16.encode(entry);
  file.write(bytes);
}

std::string read_log() {
  QFile file(log_file_path());
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  bytes.truncate(bytes.size() - bytes.size() % 2);
  QStringDecoder from_utf16(QStringConverter::Utf16LE, QStringConverter::Flag::ConvertInitialBom);
  const QString text = from_utf16.decode(bytes);
  return text.toStdString();
}

}  // namespace brennic
