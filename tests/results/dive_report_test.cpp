#include <gtest/gtest.h>

#include "results/dive_report.h"
#include "support/plan_calculation.h"

namespace brennic {
namespace {

Schedule schedule_with_gas(std::initializer_list<MixUse> mixes) {
  Schedule schedule;
  schedule.mixes = mixes;
  return schedule;
}

TEST(ReportValues, GasLinesForTheMixesBreathedInTableOrder) {
  const Schedule schedule = schedule_with_gas({{0.21, 0.35, 2345.8, true},
                                               {0.29, 0.0, 0.0, true},
                                               {0.50, 0.0, 412.9, true},
                                               {0.58, 0.0, 10.0, true}});
  EXPECT_EQ(build_report_values(schedule).gas_used_text,
            "21/35 = 2345 cuft.\n50 = 412 cuft.\n58 = 10 cuft.\n");
}

TEST(ReportValues, VolumeUnitAsTheScheduleGivesIt) {
  Schedule schedule = schedule_with_gas({{0.32, 0.0, 100.0, true}});
  EXPECT_EQ(build_report_values(schedule).gas_used_text, "32 = 100 cuft.\n");
  schedule.volume_unit = VolumeUnit::litres;
  EXPECT_EQ(build_report_values(schedule).gas_used_text, "32 = 100 ltr.\n");
}

TEST(ReportValues, TotalsFromTheSchedule) {
  Schedule schedule;
  schedule.cns_before = 12.34;
  schedule.cns_after = 15.0;
  schedule.otu = 87.9;
  schedule.deco_zone_start = 96.7;
  const ReportValues v = build_report_values(schedule);
  EXPECT_EQ(v.cns_before, 12.34);
  EXPECT_EQ(v.cns_after, 15.0);
  EXPECT_EQ(v.otu, 87);
  EXPECT_EQ(v.deco_zone_start, 96.7);
  EXPECT_EQ(v.gas_used_text, "");
}

TEST(ReportText, FiveLinesWithABlankLineBeforeTheZone) {
  Schedule schedule = schedule_with_gas({{0.21, 0.35, 2345.8, true}, {0.50, 0.0, 412.0, true}});
  schedule.cns_before = 20.0;
  schedule.cns_after = 31.46;
  schedule.otu = 145.2;
  schedule.deco_zone_start = 96.7;
  EXPECT_EQ(report_text(schedule),
            "CNS before dive: 20.0\n"
            "CNS after dive: 31.5\n"
            "OTU's this dive: 145\n"
            "\n"
            "Gas used:\n"
            "21/35 = 2345 cuft.\n"
            "50 = 412 cuft.\n"
            "\n"
            "Deco zone start: 96");
}

TEST(ReportText, NoGasUsedLeavesTheHeadingAndTwoLineFeeds) {
  EXPECT_EQ(report_text(Schedule{}),
            "CNS before dive: 0.0\nCNS after dive: 0.0\nOTU's this dive: 0\n\nGas used:\n\nDeco "
            "zone start: 0");
}

TissueSnapshot saved_dive(std::uint8_t flags) {
  TissueSnapshot s;
  s.p_n2.fill((33.066 - 1.607) * 0.79);
  s.cns = 40.0;
  s.flags = flags;
  return s;
}

// CNS before the dive is the CNS the calculation started from: the saved
// value decayed over the surface interval, nothing from an invalid snapshot.
TEST(ReportAfterACalculation, CnsBeforeTheDiveIsWhereTheCalculationStarted) {
  struct Case {
    std::uint8_t flags;
    const char* first_line;
  };
  const Case cases[] = {{kSnapshotValid | kSnapshotFeet, "CNS before dive: 20.0"},
                        {0, "CNS before dive: 0.0"},
                        {kSnapshotFeet, "CNS before dive: 0.0"}};
  for (const Case& c : cases) {
    // 60 ft for 20 minutes on air, 90 minutes after the saved dive.
    testing::PlanLines lines = testing::open_circuit_lines({"60, 20, 21"});
    lines.page.si_days = "0";
    lines.page.si_hours = "1";
    lines.page.si_minutes = "30";
    lines.carried_in = saved_dive(c.flags);
    const testing::CalculatedPlan dive = testing::calculate_lines(lines);
    ASSERT_TRUE(dive.ok()) << dive.message();
    const std::string text = report_text(dive.schedule());
    EXPECT_EQ(text.substr(0, text.find('\n')), c.first_line) << int(c.flags);
    EXPECT_GT(dive.schedule().cns_after, dive.schedule().cns_before);
    EXPECT_EQ(dive.schedule().carried_out.cns, dive.schedule().cns_after);
    EXPECT_GT(dive.schedule().mixes[0].gas_used, 0.0);
  }
}

// The volume setting names the unit of the gas volumes; guessed from the
// breathing rate, a small rate in litres (4 l/min) was printed as cubic feet.
TEST(ReportAfterACalculation, VolumeUnitFromTheVolumeSetting) {
  struct Case {
    double rmv;
    int volume_unit;
    const char* unit;
  };
  for (const Case c : {Case{0.7, 0, " cuft.\n"}, Case{20.0, 1, " ltr.\n"}, Case{4.0, 1, " ltr.\n"},
                       Case{5.0, 0, " cuft.\n"}}) {
    testing::PlanLines lines = testing::open_circuit_lines({"60, 20, 32"});
    lines.settings.bottom_rmv = c.rmv;
    lines.settings.deco_rmv = c.rmv;
    lines.settings.volume_unit = c.volume_unit;
    const testing::CalculatedPlan dive = testing::calculate_lines(lines);
    ASSERT_TRUE(dive.ok()) << dive.message();
    const std::string gas = build_report_values(dive.schedule()).gas_used_text;
    EXPECT_TRUE(gas.ends_with(c.unit)) << c.rmv << " " << gas;
  }
}

}  // namespace
}  // namespace brennic
