#include "cli/plan_output.h"

#include <algorithm>
#include <array>
#include <vector>

#include "cli/contingency_output.h"
#include "results/gas_texts.h"
#include "results/dive_report.h"
#include "results/result_columns.h"
#include "cli/warning_output.h"
#include "results/schedule_csv.h"

namespace brennic {

namespace {

void print_table(std::ostream& out, const CliResult& result) {
  const ResultColumns columns =
      result_columns(result.metric, result.plan->breathing_mode,
                     min_stop_is_whole_minute(result.min_stop_index));
  std::array<std::size_t, kResultColumnCount> widths{};
  for (int c = 0; c < kResultColumnCount; ++c) widths[c] = columns[c].heading.size();
  std::vector<ResultCells> cells;
  for (const ScheduleRow& row : result.outcome->schedule.rows) {
    cells.push_back(result_cells(row));
    for (int c = 0; c < kResultColumnCount; ++c) widths[c] = std::max(widths[c], cells.back()[c].size());
  }
  auto print_line = [&](auto text_of) {
    std::string line;
    for (int c = 0; c < kResultColumnCount; ++c) {
      const std::string text = text_of(c);
      const std::string pad(widths[c] - text.size(), ' ');
      line += c == 0 ? text + pad : "  " + pad + text;
    }
    out << line << '\n';
  };
  print_line([&](int c) { return columns[c].heading; });
  for (const ResultCells& row : cells) print_line([&](int c) { return row[c]; });
}

void print_box(std::ostream& out, const MessageBoxText& box) {
  out << box.caption << ": " << box.text << '\n';
}

}  // namespace

CliResult calc_result(const std::optional<MessageBoxText>& failure, const CalcState& state, const DivePlan& plan,
                      const CalcOutcome& outcome, const PlannerSettings& settings) {
  CliResult result;
  result.ok = !failure;
  if (failure) {
    result.caption = failure->caption;
    result.message = failure->text;
  }
  result.plan = &plan;
  // A refused plan was never calculated.
  if (state.plan_calculated || outcome.failure) result.outcome = &outcome;
  result.metric = settings.metric != 0;
  result.min_stop_index = settings.min_stop_index;
  return result;
}

void print_csv(std::ostream& out, std::ostream& err, const CliResult& result) {
  if (result.ok) out << schedule_csv(result.outcome->schedule);
  print_warnings(err, result.warnings);  // never mixed into the rows, never unsaid
  if (result.save_message) print_box(err, *result.save_message);
}

void print_text(std::ostream& out, const CliResult& result) {
  if (result.ok) {
    print_table(out, result);
    if (result.with_report) out << '\n' << report_text(result.outcome->schedule) << '\n';
    if (result.gas && !result.gas->mixes.empty()) out << '\n' << gas_plan_text(*result.gas);
    print_warnings(out, result.warnings);
  }
  if (result.contingencies != nullptr) {
    if (result.ok) out << '\n';
    print_contingency_table(out, *result.contingencies);
  }
  if (result.save_message) print_box(out, *result.save_message);
  if (result.log) out << *result.log;
}

}  // namespace brennic
