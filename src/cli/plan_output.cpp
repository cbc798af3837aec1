#include "cli/plan_output.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "results/dive_report.h"
#include "results/result_columns.h"

namespace brennic {

namespace {

std::string json_number(double value) {
  if (!std::isfinite(value)) return "null";
  char buffer[40];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                 std::chars_format::general, 17).ptr;
  return std::string(buffer, end);
}

std::string json_string(const std::string& text) { return nlohmann::json(text).dump(); }

void print_table(std::ostream& out, const CliResult& result) {
  const ResultColumns columns =
      result_columns(result.metric, result.plan->breathing_mode,
                     min_stop_is_whole_minute(result.min_stop_index));
  std::array<std::size_t, kResultColumnCount> widths{};
  for (int c = 0; c < kResultColumnCount; ++c) widths[c] = columns[c].heading.size();
  std::vector<ResultCells> cells;
  for (int r = 0; r < result.engine->row_count; ++r) {
    cells.push_back(result_cells(result.engine->rows[static_cast<std::size_t>(r)]));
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

std::string cli_report(const CliResult& result) {
  return report_text(build_report_values(*result.engine, *result.plan), *result.plan);
}

void print_text(std::ostream& out, const CliResult& result) {
  if (result.ok) {
    print_table(out, result);
    if (result.with_report) out << '\n' << cli_report(result) << '\n';
  }
  if (result.save_message) print_box(out, *result.save_message);
  if (result.log) out << *result.log;
}

void print_json(std::ostream& out, const CliResult& result) {
  const DecoEngine& engine = *result.engine;
  const DivePlan& plan = *result.plan;
  out << "{\n  \"ok\": " << (result.ok ? "true" : "false");
  out << ",\n  \"caption\": " << json_string(result.caption);
  out << ",\n  \"message\": " << json_string(result.message);
  out << ",\n  \"rows\": [";
  for (int r = 0; r < engine.row_count; ++r) {
    const ScheduleRow& row = engine.rows[static_cast<std::size_t>(r)];
    out << (r == 0 ? "\n" : ",\n") << "    {\"label\": " << json_string(row.label)
        << ", \"depth_text\": " << json_string(row.depth_text)
        << ", \"time_text\": " << json_string(row.time_text)
        << ", \"run_text\": " << json_string(row.run_text)
        << ", \"mix_text\": " << json_string(row.mix_text)
        << ", \"ppo2_text\": " << json_string(row.ppo2_text)
        << ", \"end_text\": " << json_string(row.end_text)
        << ", \"extra_text\": " << json_string(row.extra_text) << "}";
  }
  out << (engine.row_count > 0 ? "\n  ]" : "]");
  if (result.ok) out << ",\n  \"report\": " << json_string(cli_report(result));
  const ReportValues report = build_report_values(engine, plan);
  const double cns_after = plan.tissue_out != nullptr ? plan.tissue_out->cns : 0.0;
  out << ",\n  \"deco_zone_start\": " << json_number(engine.deco_zone_start);
  out << ",\n  \"otu\": " << json_number(engine.dive_otu);
  out << ",\n  \"cns_before\": " << json_number(report.cns_before);
  out << ",\n  \"cns_after\": " << json_number(cns_after);
  out << ",\n  \"mixes\": [";
  for (int k = 0; k < plan.mix_count; ++k) {
    const PlanMix& mix = plan.mixes[static_cast<std::size_t>(k)];
    out << (k == 0 ? "\n" : ",\n") << "    {\"f_o2\": " << json_number(mix.f_o2)
        << ", \"f_he\": " << json_number(mix.f_he)
        << ", \"gas_used\": " << json_number(mix.gas_used) << "}";
  }
  out << (plan.mix_count > 0 ? "\n  ]" : "]");
  if (result.save_message) {
    out << ",\n  \"save\": {\"caption\": " << json_string(result.save_message->caption)
        << ", \"text\": " << json_string(result.save_message->text) << "}";
  }
  if (result.log) out << ",\n  \"log\": " << json_string(*result.log);
  out << "\n}\n";
}

}  // namespace brennic
