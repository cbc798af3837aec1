#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "plan/number_ops.h"
#include "plan/number_text.h"

namespace brennic {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

TEST(RoundHalfAway, HalvesGoAwayFromZero) {
  const struct {
    double x;
    int expected;
  } cases[] = {{2.5, 3},  {-2.5, -3}, {0.5, 1},   {-0.5, -1},  {2.4999999, 2},
               {-2.4999999, -2}, {0.49999999999999994, 0}, {7.0, 7}, {-0.0, 0}};
  for (const auto& c : cases) EXPECT_EQ(round_half_away(c.x), c.expected) << c.x;
}

TEST(RoundHalfAway, SaturatesInsteadOfOverflowing) {
  EXPECT_EQ(round_half_away(1e308), kIntMax);
  EXPECT_EQ(round_half_away(-1e308), kIntMin);
  EXPECT_EQ(round_half_away(std::numeric_limits<double>::infinity()), kIntMax);
  EXPECT_EQ(round_half_away(std::nan("")), 0);
  EXPECT_EQ(round_half_away(2147483646.6), kIntMax);
  EXPECT_EQ(round_half_away(-2147483647.4), -2147483647);
}

TEST(TruncateToInt, TowardZeroAndSaturating) {
  EXPECT_EQ(truncate_to_int(7.9), 7);
  EXPECT_EQ(truncate_to_int(-7.9), -7);
  EXPECT_EQ(truncate_to_int(2147483647.9), kIntMax);
  EXPECT_EQ(truncate_to_int(-2147483648.9), kIntMin);
  EXPECT_EQ(truncate_to_int(1e300), kIntMax);
  EXPECT_EQ(truncate_to_int(std::nan("")), 0);
}

TEST(FractionPart, KeepsTheSign) {
  EXPECT_EQ(fraction_part(3.25), 0.25);
  EXPECT_EQ(fraction_part(-3.25), -0.25);
  EXPECT_EQ(fraction_part(20.0), 0.0);
  EXPECT_EQ(fraction_part(3.05), 3.05 - 3.0);
}

std::string c_printf(double value, int decimals) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

TEST(FormatFixed, MatchesPrintfInTheCLocale) {
  ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
  const double values[] = {0.0,   -0.0,  1.3,     2.25,   2.675,  0.125, -0.04,   10.0,   123.456,
                           -3.05, 0.995, 1e-7,    99.95,  1e15,   1e21,  4294967295.0, DBL_MAX, -DBL_MAX};
  for (const double value : values) {
    for (int decimals = 0; decimals <= 3; ++decimals) {
      EXPECT_EQ(format_fixed(value, decimals), c_printf(value, decimals)) << value << " " << decimals;
    }
  }
}

TEST(FormatFixed, ExamplesOfTheDialogFormats) {
  EXPECT_EQ(format_fixed(1.3, 2), "1.30");
  EXPECT_EQ(format_fixed(2.25, 1), "2.2");  // exact binary half: to even, as printf
  EXPECT_EQ(format_fixed(-0.04, 1), "-0.0");
  EXPECT_EQ(format_fixed(3.0, 1), "3.0");
}

TEST(FormatInt, WritesWholeNumbers) {
  EXPECT_EQ(format_int(0), "0");
  EXPECT_EQ(format_int(-42), "-42");
  EXPECT_EQ(format_int(20160), "20160");
  EXPECT_EQ(format_int(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

}  // namespace
}  // namespace brennic
