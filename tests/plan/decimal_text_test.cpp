#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "plan/decimal_text.h"

namespace brennic {
namespace {

TEST(ParseDecimal, ReadsTheTypedForms) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"12,5", 12.5},   {"12.5", 12.5},   {"-3.25", -3.25}, {"-0.5", -0.5}, {" 30", 0.0},
      {"18/35", 18.0},  {"", 0.0},        {"-", 0.0},       {"3.50", 3.5},  {"150", 150.0},
      {"21m", 21.0},    {"007", 7.0},     {".5", 0.5},      {"1,2.5", 1.5},  // "." wins over ","
      {"500-0", 500.0}, {"1.30", 1.3},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_decimal(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ParseDecimal, FractionIsItsDigitsOverTheirPowerOfTen) {
  // Leading zeros count: 3.05 is 3 + 5 / 100, not 3 + 5 / 10.
  EXPECT_EQ(parse_decimal("3.05"), 3.0 + 5.0 / 100.0);
  EXPECT_EQ(parse_decimal("12.36"), 12.0 + 36.0 / 100.0);
  EXPECT_EQ(parse_decimal("-0.05"), -(0.0 + 5.0 / 100.0));
}

TEST(ParseDecimal, MinusAloneOrWithZeroIsZero) {
  EXPECT_EQ(parse_decimal("-"), 0.0);
  EXPECT_EQ(parse_decimal("-0"), 0.0);
}

TEST(ParseDecimal, HugeTextsStayFinite) {
  const std::string huge_whole = "1" + std::string(400, '0');
  EXPECT_EQ(parse_decimal(huge_whole), DBL_MAX);
  EXPECT_EQ(parse_decimal("-" + huge_whole), -DBL_MAX);
  const std::string long_fraction = "0." + std::string(400, '3');
  EXPECT_TRUE(std::isfinite(parse_decimal(long_fraction)));
  EXPECT_NEAR(parse_decimal(long_fraction), 1.0 / 3.0, 1e-15);
}

struct ChoiceCase {
  int kind;
  int decimals;
  const char* typed;
  const char* expected;
};

TEST(FormatChoice, NormalisesTypedTexts) {
  const ChoiceCase cases[] = {
      {kChoiceDecimal, 0, "20", "20"},       {kChoiceDecimal, 0, "20.0", "20"},
      {kChoiceDecimal, 0, "20.56", "20.5"},  {kChoiceDecimal, 2, "1.3", "1.30"},
      {kChoiceWhole, 0, "150.7", "150"},     {kChoiceDecimal, 1, "12.36", "12.3"},
      {kChoiceDecimal, 2, "0.29", "0.29"},   {kChoiceDecimal, 2, "1,3", "1.30"},
      {kChoiceDecimal, -1, "7.9", "7"},      {kChoiceDecimal, 0, "-0.5", "-0.5"},
      {kChoiceDecimal, 0, "-3", "-3"},       {kChoiceDecimal, 1, "-3.25", "-3.2"},
      {kChoiceWhole, 0, "-0.7", "0"},        {kChoiceDecimal, 0, "45.7", "45.7"},
      {kChoiceWhole, 0, "45.7", "45"},       {kChoiceDecimal, 0, "", "0"},
      {kChoiceDecimal, 0, "007", "7"},       {kChoiceDecimal, 0, "abc", "0"},
      {kChoiceDecimal, 2, "0.5", "0.50"},    {kChoiceDecimal, 0, "18/35", "18"},
      {kChoiceWhole, 2, "9.99", "9"},        {kChoiceDecimal, 1, "1e5", "1.0"},
  };
  for (const ChoiceCase& c : cases) {
    std::string text = c.typed;
    format_choice(c.kind, c.decimals, text);
    EXPECT_EQ(text, c.expected) << "kind " << c.kind << " decimals " << c.decimals << " '" << c.typed << "'";
  }
}

TEST(FormatChoice, OtherKindsLeaveTheText) {
  std::string text = "12.345 x";
  format_choice(101, 1, text);
  EXPECT_EQ(text, "12.345 x");
}

TEST(FormatChoice, HugeWholePartsAreNotOverflowed) {
  std::string text = "123456789012345678901234.5";
  format_choice(kChoiceWhole, 0, text);
  EXPECT_EQ(text, "123456789012345678901234");
}

}  // namespace
}  // namespace brennic
