#include <gtest/gtest.h>

#include "engine/deco_engine.h"
#include "results/dive_report.h"
#include "support/engine_fixture.h"

namespace brennic {
namespace {

DivePlan plan_with_gas(std::initializer_list<PlanMix> mixes) {
  DivePlan plan;
  for (const PlanMix& m : mixes) plan.mixes[static_cast<std::size_t>(plan.mix_count++)] = m;
  return plan;
}

TEST(ReportValues, GasLinesForTheMixesBreathedInTableOrder) {
  DivePlan plan = plan_with_gas({{0.21, 0.35, 0.44, 2345.8},
                                 {0.29, 0.0, 0.71, 0.0},
                                 {0.50, 0.0, 0.50, 412.9},
                                 {0.58, 0.0, 0.42, 10.0}});
  DecoEngine e;
  e.bottom_rmv = 0.7;
  const ReportValues v = build_report_values(e, plan);
  EXPECT_EQ(v.gas_used_text, "21/35 = 2345 cuft.\n50 = 412 cuft.\n58 = 10 cuft.\n");
}

// The volume setting names the unit; guessed from the breathing rate, a
// small rate in litres (4 l/min) was printed as cubic feet.
TEST(ReportValues, VolumeUnitFromTheVolumeSetting) {
  struct Case {
    double rmv;
    bool litres;
    const char* line;
  };
  for (const Case c : {Case{0.7, false, "32 = 100 cuft.\n"}, Case{20.0, true, "32 = 100 ltr.\n"},
                       Case{4.0, true, "32 = 100 ltr.\n"}, Case{5.0, false, "32 = 100 cuft.\n"}}) {
    DivePlan plan = plan_with_gas({{0.32, 0.0, 0.68, 100.0}});
    DecoEngine e;
    e.bottom_rmv = c.rmv;
    e.gas_in_litres = c.litres;
    EXPECT_EQ(build_report_values(e, plan).gas_used_text, c.line) << c.rmv;
  }
}

TEST(ReportValues, TotalsFromTheEngine) {
  DivePlan plan;
  DecoEngine e;
  e.cns_at_start = 12.34;
  e.dive_otu = 87.9;
  e.deco_zone_start = 96.7;
  const ReportValues v = build_report_values(e, plan);
  EXPECT_EQ(v.cns_before, 12.34);
  EXPECT_EQ(v.otu, 87);
  EXPECT_EQ(v.deco_zone_start, 96.7);
  EXPECT_EQ(v.gas_used_text, "");
}

TEST(ReportText, FiveLinesWithABlankLineBeforeTheZone) {
  DivePlan plan = plan_with_gas({{0.21, 0.35, 0.44, 2345.8}, {0.50, 0.0, 0.50, 412.0}});
  TissueSnapshot out;
  out.cns = 31.46;
  plan.tissue_out = &out;
  DecoEngine e;
  e.bottom_rmv = 0.7;
  e.cns_at_start = 20.0;
  e.dive_otu = 145.2;
  e.deco_zone_start = 96.7;
  EXPECT_EQ(report_text(build_report_values(e, plan), plan),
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
  DivePlan plan;
  TissueSnapshot out;
  plan.tissue_out = &out;
  ReportValues v;
  EXPECT_EQ(report_text(v, plan),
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
    TissueSnapshot in = saved_dive(c.flags);
    TissueSnapshot out{};
    // 60 ft for 20 minutes on air, 90 minutes after the saved dive.
    DivePlan plan = testing::one_level_dive(in, out, {0.21, 0.0, 0.79, 0.0}, 60.0, 20.0);
    plan.surface_interval = 90;
    DecoEngine e;
    e.apply_settings(PlannerSettings{});
    ASSERT_TRUE(e.calculate(plan)) << e.message;
    const std::string text = report_text(build_report_values(e, plan), plan);
    EXPECT_EQ(text.substr(0, text.find('\n')), c.first_line) << int(c.flags);
    EXPECT_GT(out.cns, e.cns_at_start);
    EXPECT_GT(plan.mixes[0].gas_used, 0.0);
  }
}

}  // namespace
}  // namespace brennic
