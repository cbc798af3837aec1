#include <gtest/gtest.h>

#include "contingency/contingency_table.h"

namespace brennic {
namespace {

ScheduleRow row(RowKind kind, double depth, double run_time, double min_stop = 1.0) {
  ScheduleRow r;
  r.kind = kind;
  r.end_depth = depth;
  r.run_time = run_time;
  r.min_stop_time = min_stop;
  return r;
}

ScenarioResult calculated(std::string name, double run_time, double min_stop = 1.0) {
  ScenarioResult result;
  result.scenario.name = std::move(name);
  Schedule& schedule = result.outcome.schedule;
  schedule.metric = true;
  schedule.rows = {row(RowKind::level, 100, 25, min_stop), row(RowKind::ascent, 81, 27.1, min_stop),
                   row(RowKind::stop, 81, 28, min_stop), row(RowKind::surface, 0, run_time, min_stop)};
  schedule.mixes = {{0.10, 0.70, 230.9, true}, {0.21, 0.35, 0.0, false}, {0.50, 0.0, 63.2, true}};
  schedule.cns_after = 98.66;
  schedule.otu = 208.9;
  return result;
}

using Cells = ContingencyCells;

TEST(ContingencyTable, ARowWithASchedule) {
  const ScenarioResult planned = calculated("Planned", 169.4);
  EXPECT_EQ(contingency_row(planned, planned).cells,
            (Cells{"Planned", "81 m", "144", "169", "98.7", "208", "10/70 230, 50 63 cuft", ""}));
  ScenarioResult deeper = calculated("Deeper +3 m", 177.4);
  deeper.outcome.schedule.volume_unit = VolumeUnit::litres;
  const ContingencyRow row = contingency_row(deeper, planned);
  EXPECT_FALSE(row.message);
  EXPECT_EQ(row.cells[6], "10/70 230, 50 63 ltr");
  EXPECT_EQ(row.cells[7], "+8:00");
  EXPECT_EQ(contingency_row(calculated("Abort at half time", 107.15), planned).cells[7], "-62:15");
  EXPECT_EQ(contingency_row(calculated("Same", 169.4), planned).cells[7], "0:00");
}

TEST(ContingencyTable, TimesShowSecondsAsTheScheduleDoes) {
  const ScenarioResult planned = calculated("Planned", 169.5, 1.0 / 6);
  const Cells cells = contingency_row(planned, planned).cells;
  EXPECT_EQ(cells[2], "144:30");
  EXPECT_EQ(cells[3], "169:30");
}

TEST(ContingencyTable, AScenarioWithoutAScheduleShowsItsMessage) {
  const ScenarioResult planned = calculated("Planned", 169.4);
  ScenarioResult lost = calculated("Lost gas: 50", 0);
  lost.outcome.failure = CalcFailure{"The stop at 30 does not clear"};
  const ContingencyRow failed = contingency_row(lost, planned);
  EXPECT_TRUE(failed.message);
  EXPECT_EQ(failed.cells, (Cells{"Lost gas: 50", "Error: The stop at 30 does not clear", "", "", "", "", "", ""}));

  ScenarioResult refused;
  refused.scenario.name = "Deeper +3 m";
  refused.refused = PlanFailure{"ERROR", "Gap in ascent rates"};
  EXPECT_EQ(contingency_row(refused, planned).cells[1], "ERROR: Gap in ascent rates");
  EXPECT_EQ(contingency_row(planned, lost).cells[7], "") << "nothing to compare with a planned dive without schedule";
}

TEST(ContingencyTable, AScheduleWithoutGasOrStops) {
  ScenarioResult nodeco;
  nodeco.scenario.name = "Planned";
  nodeco.outcome.schedule.rows = {row(RowKind::level, 18, 30), row(RowKind::surface, 0, 32)};
  const Cells cells = contingency_row(nodeco, nodeco).cells;
  EXPECT_EQ(cells[1], "-");
  EXPECT_EQ(cells[1 + 5], "-");
  EXPECT_EQ(cells[1], "-");
  EXPECT_EQ(contingency_headings()[1], "First stop");
  EXPECT_TRUE(contingency_column_is_text(0));
  EXPECT_FALSE(contingency_column_is_text(3));
}

}  // namespace
}  // namespace brennic
