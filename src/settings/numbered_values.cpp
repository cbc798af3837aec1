#include "settings/numbered_values.h"

#include <QMetaType>
#include <QVariant>

namespace brennic {
namespace {

QString numbered_name(const char* prefix, int n) {
  return QString::fromLatin1(prefix) + QString::number(n);
}

}  // namespace

std::vector<std::string> read_numbered_values(const StoreValues& store, const char* prefix) {
  std::vector<std::string> lines;
  for (int n = 0; n < kSeriesLength; ++n) {
    const QVariant value = store.value(numbered_name(prefix, n));
    if (value.typeId() != QMetaType::QString) break;
    const QString text = value.toString();
    if (text.isEmpty()) break;
    lines.push_back(text.toStdString());
  }
  return lines;
}

void write_numbered_values(StoreValues& store, const char* prefix, const std::vector<std::string>& lines) {
  for (int n = 0; n < kSeriesLength; ++n) store.remove(numbered_name(prefix, n));
  for (int n = 0; n < kSeriesLength && n < static_cast<int>(lines.size()); ++n) {
    if (lines[n].empty()) break;
    store.insert(numbered_name(prefix, n), QString::fromStdString(lines[n]));
  }
}

}  // namespace brennic
