#include "settings/paper_store.h"

#include <QMetaType>

#include "settings/settings_file.h"

namespace brennic {
namespace {

const QString kPaperKey = QStringLiteral("slate/paper");
const QString kCompareKey = QStringLiteral("slate/compare");

}  // namespace

std::string load_paper_name() {
  const QVariant value = read_store_values().value(kPaperKey);
  return value.typeId() == QMetaType::QString ? value.toString().toStdString() : std::string();
}

std::string save_paper_name(const std::string& name) {
  return edit_store([&name](StoreValues& values) { values.insert(kPaperKey, QString::fromStdString(name)); });
}

bool load_slate_compare() { return stored_flag(read_store_values(), kCompareKey).value_or(false); }

std::string save_slate_compare(bool wanted) {
  return edit_store([wanted](StoreValues& values) { values.insert(kCompareKey, wanted); });
}

}  // namespace brennic
