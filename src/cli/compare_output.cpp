#include "cli/compare_output.h"

#include <algorithm>
#include <vector>

#include "cli/result_json.h"
#include "plan/number_text.h"
#include "results/result_columns.h"
#include "results/row_texts.h"
#include "results/schedule_summary.h"
#include "settings_block/input_ranges.h"

namespace brennic {
namespace {

using Line = std::array<std::string, 3>;

// The three lines of the summary for one model; "-" where it failed.
std::array<std::string, 3> summary_cells(const CliResult& result) {
  if (!result.ok) return {"-", "-", "-"};
  const SummaryTexts texts =
      summary_texts(result.outcome->schedule, min_stop_is_whole_minute(result.min_stop_index));
  return {texts.run_time, texts.ascent_time, texts.first_stop};
}

void print_summary(std::ostream& out, const std::array<ComparedModel, 2>& models) {
  const std::array<std::array<std::string, 3>, 2> cells = {summary_cells(models[0].result),
                                                           summary_cells(models[1].result)};
  const std::vector<Line> lines = {
      {"Model", models[0].label, models[1].label},
      {"Run time", cells[0][0], cells[1][0]},
      {"Ascent time", cells[0][1], cells[1][1]},
      {"First stop", cells[0][2], cells[1][2]},
  };
  std::array<std::size_t, 3> widths{};
  for (const Line& line : lines) {
    for (std::size_t c = 0; c < widths.size(); ++c) widths[c] = std::max(widths[c], line[c].size());
  }
  for (const Line& line : lines) {
    out << line[0] << std::string(widths[0] - line[0].size(), ' ');
    for (std::size_t c = 1; c < line.size(); ++c) {
      out << "  " << std::string(widths[c] - line[c].size(), ' ') << line[c];
    }
    out << '\n';
  }
}

}  // namespace

void print_compare_text(std::ostream& out, const std::array<ComparedModel, 2>& models) {
  print_summary(out, models);
  for (const ComparedModel& model : models) {
    out << '\n' << model.label << '\n';
    if (model.result.ok) {
      print_text(out, model.result);
    } else {
      out << model.result.caption << ": " << model.result.message << '\n';
    }
  }
}

void print_compare_json(std::ostream& out, const std::array<ComparedModel, 2>& models) {
  Json json{{"ok", models[0].result.ok && models[1].result.ok}};
  Json& list = json["models"] = Json::array();
  for (const ComparedModel& model : models) {
    Json entry{{"model", model.label}};
    if (model.result.ok) {
      const ScheduleSummary summary = summarise(model.result.outcome->schedule);
      entry["run_time"] = summary.run_time;
      entry["ascent_time"] = summary.ascent_time;
      entry["first_stop"] = summary.first_stop ? Json(*summary.first_stop) : Json(nullptr);
    }
    entry.update(result_json(model.result));
    list.push_back(entry);
  }
  print_json_value(out, json);
}

}  // namespace brennic
