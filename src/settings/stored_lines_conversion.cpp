#include "settings/stored_lines_conversion.h"

#include <string>
#include <vector>

#include "plan/plan_line_units.h"
#include "settings/plan_lines_store.h"

namespace brennic {

void convert_stored_plan_lines(DepthDirection direction) {
  for (const PlanVariant variant : {PlanVariant::open_circuit, PlanVariant::closed_circuit}) {
    std::vector<std::string> levels;
    std::vector<std::string> decos;
    load_plan_lines(variant, levels, decos);
    convert_plan_lines(levels, decos, direction);
    save_plan_lines(variant, levels, decos);
  }
}

}  // namespace brennic
