#include "cli/contingency_output.h"

#include <algorithm>
#include <vector>

#include "cli/result_json.h"
#include "contingency/contingency_table.h"

namespace brennic {
namespace {

Json scenario_json(const Scenario& scenario) {
  return Json{{"name", scenario.name},
              {"kind", scenario_kind_key(scenario.kind)},
              {"level_lines", scenario.page.level_lines},
              {"deco_lines", scenario.page.deco_lines},
              {"bottom_rmv", scenario.settings.bottom_rmv},
              {"deco_rmv", scenario.settings.deco_rmv}};
}

Json scenario_element(const Scenario& scenario, const CliResult& result) {
  Json element{{"scenario", scenario_json(scenario)}};
  const Json fields = result_json(result);
  for (const auto& [key, value] : fields.items()) element[key] = value;
  return element;
}

// A message row fills the rest of the line: it sets no column widths.
std::vector<std::size_t> column_widths(const std::vector<ContingencyRow>& rows) {
  std::vector<std::size_t> widths(kContingencyColumnCount);
  for (int c = 0; c < kContingencyColumnCount; ++c) widths[c] = contingency_headings()[c].size();
  for (const ContingencyRow& row : rows) {
    for (int c = 0; c < kContingencyColumnCount; ++c) {
      if (!row.message || c == 0) widths[c] = std::max(widths[c], row.cells[c].size());
    }
  }
  return widths;
}

std::string padded(const std::string& text, std::size_t width, int column) {
  const std::string pad(width - std::min(width, text.size()), ' ');
  return contingency_column_is_text(column) ? text + pad : pad + text;
}

void print_line(std::ostream& out, const ContingencyCells& cells, const std::vector<std::size_t>& widths) {
  std::string line;
  for (int c = 0; c < kContingencyColumnCount; ++c) line += (c == 0 ? "" : "  ") + padded(cells[c], widths[c], c);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  out << line << '\n';
}

}  // namespace

CliResult scenario_cli_result(const ScenarioResult& scenario, const WarningLimits& limits) {
  CliResult result;
  result.ok = scenario.ok();
  result.caption = scenario.caption();
  result.message = scenario.message();
  result.plan = &scenario.plan;
  if (!scenario.refused) result.outcome = &scenario.outcome;
  result.metric = scenario.scenario.settings.metric != 0;
  result.min_stop_index = scenario.scenario.settings.min_stop_index;
  if (result.ok) result.warnings = plan_warnings(scenario.outcome.schedule, scenario.plan, scenario.scenario.settings, limits);
  if (result.ok && !scenario.gas.mixes.empty()) {
    result.gas = scenario.gas;
    add_gas_warnings(result.warnings, scenario.gas);
  }
  result.limits = limits;
  return result;
}

void print_contingency_table(std::ostream& out, const ContingencySet& set) {
  std::vector<ContingencyRow> rows;
  for (const ScenarioResult& scenario : set.scenarios) rows.push_back(contingency_row(scenario, set.planned()));
  const std::vector<std::size_t> widths = column_widths(rows);
  print_line(out, contingency_headings(), widths);
  for (const ContingencyRow& row : rows) {
    if (row.message) {
      out << padded(row.cells[0], widths[0], 0) << "  " << row.cells[1] << '\n';
    } else {
      print_line(out, row.cells, widths);
    }
  }
}

void print_contingency_json(std::ostream& out, const CliResult& planned, const ContingencySet& set) {
  Json scenarios = Json::array();
  scenarios.push_back(scenario_element(set.planned().scenario, planned));
  for (std::size_t i = 1; i < set.scenarios.size(); ++i) {
    scenarios.push_back(scenario_element(set.scenarios[i].scenario, scenario_cli_result(set.scenarios[i], planned.limits)));
  }
  print_json_value(out, scenarios);
}

}  // namespace brennic
