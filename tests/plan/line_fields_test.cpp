#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "plan/line_fields.h"
#include "plan/text_ops.h"

namespace brennic {
namespace {

// Fields 0..6 of a line as texts.
struct Fields {
  const char* line;
  const char* field[7];
};

TEST(LineField, CutsEachLineFormIntoItsFields) {
  const Fields cases[] = {
      {"150, 20, 18/35", {"150", "20", "18", "35", "18/35", "", ""}},
      {"150, -, 32", {"150", "-", "32", "", "32", "", ""}},
      {"150, 20, 15/30, 1.30", {"150", "20", "15", "30", "15/30", "1.30", ""}},
      {"150, 20, 15/30, OC", {"150", "20", "15", "30", "15/30", "", ""}},
      {"150, 20, 15/30, SCR", {"150", "20", "15", "30", "15/30", "", ""}},
      {"50/10 21m", {"50/10 21", "50/10 21", "50", "10", "50/10", "", "21"}},
      {"100 20ft", {"100 20", "100 20", "100", "", "100", "", "20"}},
      {"50", {"50", "50", "50", "", "50", "", ""}},
      // One ", " only: the second part runs to the end of the line, the third is empty.
      {"150, 20", {"150", "20", "", "", "", "", ""}},
      // The third part, without a further ", ", ends at the first blank.
      {"150, 20, 18/35 extra", {"150", "20", "18", "35", "18/35", "", "extra"}},
      // The setpoint runs to the end of the line.
      {"150, 20, 15/30, 1.30, x", {"150", "20", "15", "30", "15/30", "1.30, x", ""}},
  };
  for (const Fields& c : cases) {
    for (int n = 0; n < 7; ++n) EXPECT_EQ(line_field(c.line, n), c.field[n]) << '"' << c.line << "\" field " << n;
  }
}

TEST(LineField, OtherFieldNumbersAreEmpty) {
  EXPECT_EQ(line_field("150, 20, 18/35", 7), "");
  EXPECT_EQ(line_field("150, 20, 18/35", -1), "");
}

TEST(LineField, CutsAtTheUnitBeforeReading) {
  std::string line = "50/10 21m";
  cut_unit_suffix(line);
  EXPECT_EQ(line, "50/10 21");
  line = "100 20ft";
  cut_unit_suffix(line);
  EXPECT_EQ(line, "100 20");
  line = "18/35";
  cut_unit_suffix(line);
  EXPECT_EQ(line, "18/35");
  // Any "m" cuts the line, wherever it stands.
  EXPECT_EQ(line_field("150m, 20, 18/35", 0), "150");
}

TEST(LineNumber, DashAndEmptyFieldsReadZero) {
  EXPECT_EQ(line_number("150, -, 32", kFieldTime), 0.0);
  EXPECT_EQ(line_number("150, -, 32", kFieldHe), 0.0);
  EXPECT_EQ(line_number("150, 20, 18/35", kFieldDepth), 150.0);
  EXPECT_EQ(line_number("45.5, 20, 18/35", kFieldDepth), 45.5);
  EXPECT_EQ(line_number("50/10 21m", kFieldDepth), 50.0);
  EXPECT_EQ(line_number("50/10 21m", kFieldSwitchDepth), 21.0);
}

TEST(LineInt, TruncatesTowardZeroAndSaturates) {
  EXPECT_EQ(line_int("50 7.9m", kFieldSwitchDepth), 7);
  EXPECT_EQ(line_int("-7.9, 1, 21", kFieldDepth), -7);
  EXPECT_EQ(line_int(std::string(400, '9') + ", 1, 21", kFieldDepth), std::numeric_limits<int>::max());
}

TEST(ParseLevel, ReadsTheClosedCircuitMarks) {
  const PlanLevel setpoint = parse_level("150, 20, 15/30, 1.30");
  EXPECT_EQ(setpoint.depth, 150.0);
  EXPECT_EQ(setpoint.time, 20.0);
  EXPECT_EQ(setpoint.o2_percent, 15.0);
  EXPECT_EQ(setpoint.he_percent, 30.0);
  EXPECT_EQ(setpoint.setpoint, 1.3);
  EXPECT_FALSE(setpoint.oc_mark);
  EXPECT_FALSE(setpoint.scr_mark);

  const PlanLevel bailout = parse_level("150, 20, 15/30, OC");
  EXPECT_EQ(bailout.setpoint, -1.0);
  EXPECT_TRUE(bailout.oc_mark);
  EXPECT_FALSE(bailout.scr_mark);

  const PlanLevel semi_closed = parse_level("150, 20, 15/30, SCR");
  EXPECT_EQ(semi_closed.setpoint, -2.0);
  EXPECT_TRUE(semi_closed.scr_mark);
  EXPECT_FALSE(semi_closed.oc_mark);
}

TEST(ParseLevel, ReadsDecoGasLines) {
  const PlanLevel gas = parse_level("50/10 21m");
  EXPECT_EQ(gas.o2_percent, 50.0);
  EXPECT_EQ(gas.he_percent, 10.0);
  EXPECT_EQ(gas.switch_depth, 21.0);
  const PlanLevel bare = parse_level("50");
  EXPECT_EQ(bare.o2_percent, 50.0);
  EXPECT_EQ(bare.he_percent, 0.0);
  EXPECT_EQ(bare.switch_depth, 0.0);
  EXPECT_EQ(bare.setpoint, 0.0);
}

TEST(SplitAt, CutsAtEverySeparatorIntoFourParts) {
  using Parts = std::array<std::string, 4>;
  EXPECT_EQ(split_at(',', "500-0, 30"), (Parts{"500-0", " 30", "", ""}));
  EXPECT_EQ(split_at(',', "a,,b"), (Parts{"a", "", "b", ""}));
  EXPECT_EQ(split_at(',', "a,b,c,d,e"), (Parts{"a", "b", "c", "d"}));
  EXPECT_EQ(split_at(',', "whole"), (Parts{"whole", "", "", ""}));
  EXPECT_EQ(split_at('-', "-10-0"), (Parts{"", "10", "0", ""}));
  EXPECT_EQ(split_at(' ', "150, 20, 18/35"), (Parts{"150,", "20,", "18/35", ""}));
}

TEST(Trim, RemovesOneCharacterAtMost) {
  const struct {
    bool leading;
    char c;
    const char* text;
    const char* expected;
  } cases[] = {
      {true, ' ', "  30", " 30"}, {false, ',', "20,,", "20,"}, {true, ' ', "x", "x"},
      {false, ',', "x", "x"},     {true, ' ', "", ""},         {false, ' ', "", ""},
  };
  for (const auto& c : cases) {
    std::string text(c.text);
    if (c.leading) {
      trim_leading(c.c, text);
    } else {
      trim_trailing(c.c, text);
    }
    EXPECT_EQ(text, c.expected) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace brennic
