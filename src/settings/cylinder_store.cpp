#include "settings/cylinder_store.h"

#include "plan/cylinders_json.h"
#include "settings/settings_store.h"

namespace brennic {
namespace {

const QString kCylindersKey = QStringLiteral("gas/cylinders");

}  // namespace

std::vector<MixCylinders> read_stored_cylinders(const StoreValues& store) {
  const QByteArray text = store.value(kCylindersKey).toString().toUtf8();
  if (text.isEmpty()) return {};
  const auto json = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
  std::string problem;
  return read_cylinders_json(json, problem).value_or(std::vector<MixCylinders>{});
}

std::vector<MixCylinders> load_cylinders() { return read_stored_cylinders(read_store_values()); }

void put_cylinders(StoreValues& store, const std::vector<MixCylinders>& cylinders) {
  store.insert(kCylindersKey, QString::fromStdString(cylinders_json(cylinders).dump()));
}

std::string save_cylinders(const std::vector<MixCylinders>& cylinders) {
  return edit_store([&](StoreValues& store) { put_cylinders(store, cylinders); });
}

}  // namespace brennic
