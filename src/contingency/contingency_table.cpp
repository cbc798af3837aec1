#include "contingency/contingency_table.h"

#include <cmath>

#include "results/schedule_summary.h"
#include "plan/number_ops.h"
#include "plan/number_text.h"
#include "results/row_texts.h"
#include "settings_block/input_ranges.h"

namespace brennic {
namespace {

enum Column { kName, kFirstStop, kDecoTime, kRunTime, kCnsAfter, kOtu, kGasUsed, kRunChange };

bool times_with_seconds(const Schedule& schedule) {
  return !schedule.rows.empty() && schedule.rows.back().min_stop_time < 1.0;
}

std::string first_stop_text(const ScheduleSummary& summary, bool metric) {
  if (!summary.first_stop) return "-";
  return depth_text(*summary.first_stop) + " " + depth_unit_text(metric);
}

std::string gas_used_text(const Schedule& schedule) {
  std::string text;
  for (const MixUse& mix : schedule.mixes) {
    if (!(mix.gas_used > 0.0)) continue;
    if (!text.empty()) text += ", ";
    text += mix_text(mix.f_o2, mix.f_he) + " " + format_int(truncate_whole(mix.gas_used));
  }
  if (text.empty()) return "-";
  return text + (schedule.volume_unit == VolumeUnit::cubic_feet ? " cuft" : " ltr");
}

// "SHORT: 18/45, 50": the mixes whose cylinders hold less than the
// scenario requires; empty when all hold enough.
std::string shortage_text(const GasPlan& gas) {
  std::string mixes;
  for (const MixGasPlan& m : gas.mixes) {
    if (m.short_of_gas()) mixes += (mixes.empty() ? "" : ", ") + m.mix_text;
  }
  return mixes.empty() ? mixes : "SHORT: " + mixes;
}

std::string run_change_text(double scenario_run, double planned_run) {
  const double change = scenario_run - planned_run;
  const std::string amount = format_minutes(std::fabs(change), true);
  if (amount == "0:00") return "0:00";
  return (change > 0.0 ? "+" : "-") + amount;
}

}  // namespace

const ContingencyCells& contingency_headings() {
  static const ContingencyCells headings = {"Scenario", "First stop", "Deco", "Run", "CNS %", "OTU",
                                            "Gas used", "Run vs planned"};
  return headings;
}

bool contingency_column_is_text(int column) { return column == kName || column == kGasUsed; }

ContingencyRow contingency_row(const ScenarioResult& scenario, const ScenarioResult& planned) {
  ContingencyRow row;
  row.cells[kName] = scenario.scenario.name;
  if (!scenario.ok()) {
    row.message = true;
    row.cells[kFirstStop] = scenario.caption() + ": " + scenario.message();
    return row;
  }
  const Schedule& schedule = scenario.outcome.schedule;
  const ScheduleSummary summary = summarise(schedule);
  const bool seconds = times_with_seconds(schedule);
  row.cells[kFirstStop] = first_stop_text(summary, schedule.metric);
  row.cells[kDecoTime] = format_minutes(summary.ascent_time, seconds);  // leaving the bottom to the surface
  row.cells[kRunTime] = format_minutes(summary.run_time, seconds);
  row.cells[kCnsAfter] = format_fixed(schedule.cns_after, 1);
  row.cells[kOtu] = format_int(truncate_whole(schedule.otu));
  row.cells[kGasUsed] = gas_used_text(schedule);
  row.short_of_gas = scenario.short_of_gas();
  if (row.short_of_gas) row.cells[kGasUsed] += "; " + shortage_text(scenario.gas);
  if (&scenario != &planned && planned.ok()) {
    row.cells[kRunChange] = run_change_text(summary.run_time, summarise(planned.outcome.schedule).run_time);
  }
  return row;
}

}  // namespace brennic
