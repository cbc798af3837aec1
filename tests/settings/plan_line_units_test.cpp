#include <gtest/gtest.h>

#include "settings/plan_line_units.h"

namespace brennic {
namespace {

struct LineCase {
  const char* line;
  DepthDirection direction;
  const char* expected;
};

constexpr auto kToMetres = DepthDirection::to_metres;
constexpr auto kToFeet = DepthDirection::to_feet;

// A level converts its depth only, and never to a shallower depth.
TEST(ConvertedLevelLine, DepthByTheExactFactorRoundedUp) {
  const LineCase cases[] = {
      {"200, 25, 18/45", kToMetres, "61, 25, 18/45"},     // 60.96: not the grid's 60
      {"100, 20, 21", kToMetres, "31, 20, 21"},           // 30.48
      {"150, -, 15/30, OC", kToMetres, "46, -, 15/30, OC"},
      {"150, 20, 15/30, 1.30", kToMetres, "46, 20, 15/30, 1.30"},
      {"61, 25, 18/45", kToFeet, "201, 25, 18/45"},       // 200.08
      {"25, 30, 32", kToFeet, "82, 30, 32"},               // 82 exactly, not 83
      {"45.7, 20, 18/35", kToFeet, "150, 20, 18/35"},     // 149.896
      {"0, 20, 21", kToMetres, "0, 20, 21"},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(converted_level_line(c.line, c.direction), c.expected) << c.line;
  }
}

TEST(ConvertedLevelLine, LinesThatAreNotPlainStayAsTheyAre) {
  for (const char* line : {"", "60 25 18/45", "abc, 20, 21", "-5, 20, 21", "6O, 25, 18/45"}) {
    EXPECT_EQ(converted_level_line(line, kToMetres), line);
  }
}

// A switch depth never becomes deeper; its unit follows the conversion.
TEST(ConvertedDecoLine, SwitchDepthByTheExactFactorRoundedDown) {
  const LineCase cases[] = {
      {"50 70ft", kToMetres, "50 21m"},        // 21.336
      {"50/10 21m", kToFeet, "50/10 68ft"},    // 68.88
      {"100 20ft", kToMetres, "100 6m"},       // 6.096
      {"50 22", kToMetres, "50 6m"},           // a depth without unit is in the old unit
      {"50", kToMetres, "50"},
      {"21/35", kToFeet, "21/35"},
      {"50 21m", kToMetres, "50 21m"},          // already metres
      {"50 70ft", kToFeet, "50 70ft"},
      {"50 21km", kToFeet, "50 21km"},          // not a depth this program wrote
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(converted_deco_line(c.line, c.direction), c.expected) << c.line;
  }
}

TEST(ConvertPlanLines, BothListsOfAPage) {
  std::vector<std::string> levels{"200, 25, 18/45", "100, 10, 18/45"};
  std::vector<std::string> decos{"50 70ft", "100"};
  convert_plan_lines(levels, decos, kToMetres);
  EXPECT_EQ(levels, (std::vector<std::string>{"61, 25, 18/45", "31, 10, 18/45"}));
  EXPECT_EQ(decos, (std::vector<std::string>{"50 21m", "100"}));
}

}  // namespace
}  // namespace brennic
