#include <gtest/gtest.h>

#include <string>

#include "plan/decimal_text.h"
#include "plan/line_fields.h"
#include "plan/line_forms.h"

namespace brennic {
namespace {

TEST(LineForms, BuildEachKindOfLine) {
  EXPECT_EQ(mix_text("18", "35"), "18/35");
  EXPECT_EQ(mix_text("32", "0"), "32");
  EXPECT_EQ(level_line("150", "20", "18/35"), "150, 20, 18/35");
  EXPECT_EQ(level_line("150", "0", "32"), "150, -, 32");
  EXPECT_EQ(ccr_level_line("150", "20", "15/30", "1.30"), "150, 20, 15/30, 1.30");
  EXPECT_EQ(ccr_level_line("150", "20", "15/30", kBailoutMark), "150, 20, 15/30, OC");
  EXPECT_EQ(ccr_level_line("150", "0", "15/30", kSemiClosedMark), "150, -, 15/30, SCR");
  EXPECT_EQ(deco_gas_line("50", "21", true), "50 21m");
  EXPECT_EQ(deco_gas_line("100", "20", false), "100 20ft");
  EXPECT_EQ(deco_gas_line("50/10", "", true), "50/10");
  EXPECT_EQ(rate_line("500", "0", "30"), "500-0, 30");
}

TEST(LineForms, DialogTextsReadBackAsTyped) {
  std::string depth = "45.7", time = "20.0", o2 = "18", he = "35.0";
  format_choice(kChoiceDecimal, 0, depth);
  format_choice(kChoiceDecimal, 0, time);
  format_choice(kChoiceDecimal, 0, o2);
  format_choice(kChoiceDecimal, 0, he);
  const std::string line = level_line(depth, time, mix_text(o2, he));
  EXPECT_EQ(line, "45.7, 20, 18/35");
  const PlanLevel level = parse_level(line);
  EXPECT_EQ(level.depth, 45.7);
  EXPECT_EQ(level.time, 20.0);
  EXPECT_EQ(level.o2_percent, 18.0);
  EXPECT_EQ(level.he_percent, 35.0);
}

TEST(ReadRateLine, SplitsRangeAndRate) {
  const RateLineNumbers ascent = read_rate_line("500-0, 30");
  EXPECT_EQ(ascent.from_depth, 500.0);
  EXPECT_EQ(ascent.to_depth, 0.0);
  EXPECT_EQ(ascent.rate, 30.0);
  const RateLineNumbers tight = read_rate_line("60-150,7.5");
  EXPECT_EQ(tight.from_depth, 60.0);
  EXPECT_EQ(tight.to_depth, 150.0);
  EXPECT_EQ(tight.rate, 7.5);
  // Only one blank is dropped: a second one ends the number at once.
  EXPECT_EQ(read_rate_line("0-500,  50").rate, 0.0);
  EXPECT_EQ(read_rate_line("garbage").rate, 0.0);
}

}  // namespace
}  // namespace brennic
