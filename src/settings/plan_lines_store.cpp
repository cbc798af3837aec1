#include "settings/plan_lines_store.h"

#include "settings/numbered_values.h"
#include "settings/settings_file.h"

namespace brennic {
namespace {

struct LinePrefixes {
  const char* level;
  const char* deco;
};

LinePrefixes prefixes_of(PlanVariant variant) {
  if (variant == PlanVariant::open_circuit) return {"OCLine_", "OCDLine_"};
  return {"CCLine_", "CCDLine_"};
}

void append(std::vector<std::string>& list, std::vector<std::string> stored) {
  list.insert(list.end(), stored.begin(), stored.end());
}

}  // namespace

std::string save_plan_lines(PlanVariant variant, const std::vector<std::string>& level_lines,
                            const std::vector<std::string>& deco_lines) {
  const LinePrefixes prefixes = prefixes_of(variant);
  return edit_store([&](StoreValues& store) {
    write_numbered_values(store, prefixes.level, level_lines);
    write_numbered_values(store, prefixes.deco, deco_lines);
  });
}

void load_plan_lines(PlanVariant variant, std::vector<std::string>& level_lines,
                     std::vector<std::string>& deco_lines) {
  const StoreValues store = read_store_values();
  const LinePrefixes prefixes = prefixes_of(variant);
  append(level_lines, read_numbered_values(store, prefixes.level));
  append(deco_lines, read_numbered_values(store, prefixes.deco));
}

}  // namespace brennic
