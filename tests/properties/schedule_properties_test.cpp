#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "random_plans.h"
#include "results/dive_report.h"
#include "results/row_texts.h"
#include "support/plan_calculation.h"
#include "support/same_schedule.h"

namespace brennic::testing {
namespace {

CalculatedPlan plan_once(Calculator& calculator, const RandomPlan& random,
                         const TissueSnapshot& carried_in) {
  PlanLines lines{random.page, random.settings, random.rate_lines, carried_in};
  return calculate_lines(lines, &calculator);
}

bool shows_a_non_number(const std::string& text) {
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

// A stop ends when the ceiling lets the diver go up to the next stop, one
// stop size shallower (or twice that among deep stops; the surface after
// the last stop): at its end the recorded ceiling is no deeper than that.
// The next stop may take no time and have no row. Accelerated stops end
// early by design and are left out.
void expect_ceiling_clears_the_next_stop(const Schedule& schedule, const PlannerSettings& settings) {
  if (settings.accelerate_stops != 0) return;
  for (const ScheduleRow& row : schedule.rows) {
    if (row.kind != RowKind::stop) continue;
    const double next_stop = std::max(row.end_depth - settings.stop_step, 0.0);
    EXPECT_LE(row.ceiling, next_stop) << "stop at " << row.end_depth << ", run " << row.run_time;
  }
}

void expect_sound_schedule(const CalculatedPlan& dive, const std::string& description,
                           const PlannerSettings& settings) {
  SCOPED_TRACE(description);
  if (!dive.ok()) {
    EXPECT_FALSE(dive.message().empty());
    return;
  }
  const Schedule& schedule = dive.schedule();
  ASSERT_FALSE(schedule.rows.empty());
  EXPECT_EQ(schedule.rows.back().kind, RowKind::surface);
  double previous_run = 0.0;
  double previous_stop = HUGE_VAL;
  for (const ScheduleRow& row : schedule.rows) {
    const RowTexts texts = row_texts(row);
    for (const std::string* text : {&texts.depth_text, &texts.time_text, &texts.run_text,
                                    &texts.mix_text, &texts.ppo2_text, &texts.end_text}) {
      EXPECT_FALSE(shows_a_non_number(*text)) << texts.label << " " << *text;
    }
    EXPECT_GE(row.run_time, previous_run) << texts.label << " " << texts.depth_text;
    previous_run = row.run_time;
    if (row.kind == RowKind::level) previous_stop = HUGE_VAL;
    if (row.kind == RowKind::stop) {
      EXPECT_LT(row.end_depth, previous_stop) << "stop at " << texts.depth_text;
      previous_stop = row.end_depth;
      // A stop ends once the ceiling lets the diver leave it.
      EXPECT_FALSE(std::isnan(row.ceiling)) << "stop at " << texts.depth_text;
      EXPECT_LT(row.ceiling, row.end_depth) << "stop at " << texts.depth_text;
    }
  }
  expect_ceiling_clears_the_next_stop(schedule, settings);
  EXPECT_FALSE(shows_a_non_number(report_text(schedule)));
  for (double value : schedule.carried_out.p_n2) EXPECT_TRUE(std::isfinite(value));
  EXPECT_TRUE(std::isfinite(schedule.carried_out.cns));
}

TEST(ScheduleProperties, RandomRealisticPlansGiveSoundRepeatableSchedules) {
  RandomPlanSource source(20261216);
  Calculator calculator;
  TissueSnapshot previous_dive{};
  int calculated = 0;
  for (int i = 0; i < 2000; ++i) {
    const RandomPlan random = source.next();
    // A plan with a surface interval follows the last dive that worked.
    const bool repetitive = random.page.si_minutes != "-";
    const TissueSnapshot carried_in = repetitive ? previous_dive : TissueSnapshot{};
    const CalculatedPlan first = plan_once(calculator, random, carried_in);
    expect_sound_schedule(first, "plan " + std::to_string(i) + ": " + random.description, random.settings);

    Calculator fresh;
    const CalculatedPlan again = plan_once(i % 2 == 0 ? calculator : fresh, random, carried_in);
    EXPECT_EQ(again.message(), first.message()) << random.description;
    EXPECT_TRUE(same_schedule(again.schedule(), first.schedule())) << random.description;
    if (first.ok()) {
      ++calculated;
      previous_dive = first.schedule().carried_out;
    }
    if (::testing::Test::HasFailure()) break;
  }
  // The source is meant to be realistic: nearly every plan should be planned.
  EXPECT_GT(calculated, 1800);
}

}  // namespace
}  // namespace brennic::testing
