#include "cli/contingency_run.h"

#include <CLI/CLI.hpp>

namespace brennic {

void add_contingency_option(CLI::App& app, bool& contingency) {
  app.add_flag("--contingency", contingency,
               "also calculate the plans a diver carries besides the planned one, each from the same "
               "starting state: every level deeper, the last level longer, both, each deco gas lost, "
               "on --ccr a bail-out onto open circuit at the end of the deepest level, and an abort at "
               "half the bottom time of the deepest level (the stored contingency settings say which "
               "and by how much; --defaults: 3 m or 10 ft, 5 min, stress factor 1.5, all shown). Prints "
               "their table after the schedule; with --json an array of results, planned first, each "
               "with the scenario's name and lines. Only the planned dive is saved");
}

ContingencySettings contingency_settings(StoredData* stored) {
  return stored != nullptr ? stored->load_contingency_settings() : ContingencySettings{};
}

}  // namespace brennic
