#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/deco_engine.h"
#include "random_plans.h"
#include "results/dive_report.h"

namespace brennic::testing {
namespace {

struct Outcome {
  bool built = false;
  bool calculated = false;
  std::string message;
  std::vector<ScheduleRow> rows;
  std::string report;
  TissueSnapshot tissue_out{};
};

Outcome plan_once(DecoEngine& engine, const RandomPlan& random, const TissueSnapshot& tissue_in) {
  Outcome outcome;
  auto plan = std::make_unique<DivePlan>();
  TissueSnapshot in = tissue_in;
  engine.apply_settings(random.settings);
  PlanFailure failure;
  outcome.built = build_plan(*plan, random.page, random.settings, random.rate_lines,
                             {&in, &outcome.tissue_out}, failure);
  if (!outcome.built) {
    outcome.message = failure.text;
    return outcome;
  }
  outcome.calculated = engine.calculate(*plan);
  outcome.message = engine.message;
  outcome.rows = engine.rows;
  if (outcome.calculated) outcome.report = report_text(build_report_values(engine, *plan), *plan);
  return outcome;
}

double minutes_of(const std::string& text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) return std::stod(text);
  return std::stod(text.substr(0, colon)) + std::stod(text.substr(colon + 1)) / 60.0;
}

bool shows_a_non_number(const std::string& text) {
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

void expect_sound_schedule(const Outcome& outcome, const std::string& description) {
  SCOPED_TRACE(description);
  if (!outcome.built || !outcome.calculated) {
    EXPECT_FALSE(outcome.message.empty());
    return;
  }
  EXPECT_TRUE(outcome.message.empty());
  ASSERT_FALSE(outcome.rows.empty());
  EXPECT_EQ(outcome.rows.back().label, "Sfc");
  double previous_run = 0.0;
  double previous_stop = HUGE_VAL;
  for (const ScheduleRow& row : outcome.rows) {
    for (const std::string* text : {&row.depth_text, &row.time_text, &row.run_text, &row.mix_text,
                                    &row.ppo2_text, &row.end_text}) {
      EXPECT_FALSE(shows_a_non_number(*text)) << row.label << " " << *text;
    }
    // Compared in whole minutes: a run time is shown with seconds only while
    // the minimum stop in force is below a minute, and truncated otherwise.
    const double run = std::trunc(minutes_of(row.run_text));
    EXPECT_GE(run, previous_run) << row.label << " " << row.depth_text;
    previous_run = run;
    if (row.label == "Lvl") previous_stop = HUGE_VAL;
    if (row.label == "Stp") {
      const double depth = std::stod(row.depth_text);
      EXPECT_LT(depth, previous_stop) << "stop at " << row.depth_text;
      previous_stop = depth;
    }
  }
  EXPECT_FALSE(shows_a_non_number(outcome.report)) << outcome.report;
  for (double value : outcome.tissue_out.p_n2) EXPECT_TRUE(std::isfinite(value));
  EXPECT_TRUE(std::isfinite(outcome.tissue_out.cns));
}

bool same_rows(const std::vector<ScheduleRow>& a, const std::vector<ScheduleRow>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].label != b[i].label || a[i].depth_text != b[i].depth_text ||
        a[i].time_text != b[i].time_text || a[i].run_text != b[i].run_text ||
        a[i].mix_text != b[i].mix_text || a[i].ppo2_text != b[i].ppo2_text ||
        a[i].end_text != b[i].end_text) {
      return false;
    }
  }
  return true;
}

TEST(ScheduleProperties, RandomRealisticPlansGiveSoundRepeatableSchedules) {
  RandomPlanSource source(20261216);
  DecoEngine engine;
  TissueSnapshot previous_dive{};
  int calculated = 0;
  for (int i = 0; i < 2000; ++i) {
    const RandomPlan random = source.next();
    // A plan with a surface interval follows the last dive that worked.
    const bool repetitive = random.page.si_minutes != "-";
    const TissueSnapshot tissue_in = repetitive ? previous_dive : TissueSnapshot{};
    const Outcome first = plan_once(engine, random, tissue_in);
    expect_sound_schedule(first, "plan " + std::to_string(i) + ": " + random.description);

    DecoEngine fresh;
    const Outcome again = plan_once(i % 2 == 0 ? engine : fresh, random, tissue_in);
    EXPECT_EQ(again.message, first.message) << random.description;
    EXPECT_TRUE(same_rows(again.rows, first.rows)) << random.description;
    EXPECT_EQ(again.report, first.report) << random.description;
    if (first.calculated) {
      ++calculated;
      previous_dive = first.tissue_out;
    }
    if (::testing::Test::HasFailure()) break;
  }
  // The source is meant to be realistic: nearly every plan should be planned.
  EXPECT_GT(calculated, 1800);
}

}  // namespace
}  // namespace brennic::testing
