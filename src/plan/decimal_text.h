#pragma once

#include <string>
#include <string_view>

namespace brennic {

// Reads a number the way plan lines are written: digits with an optional
// leading "-" and either "." or "," as decimal separator. The number ends at
// the first other character, so " 30" reads 0 and "18/35" reads 18.
// Always finite: a whole part beyond the double range reads as the largest
// double, fraction digits after the 300th are ignored.
double parse_decimal(std::string_view text);

// format_choice kinds used by the line dialogs.
inline constexpr int kChoiceWhole = 100;    // whole part, "%d"
inline constexpr int kChoiceDecimal = 102;  // number with cut decimals

// Rewrites a typed combo-box text in place before it goes into a line.
// kChoiceWhole: the whole part as an integer (decimals ignored).
// kChoiceDecimal with decimals -1: the value truncated to an integer; 0: an
// integer when the value is whole, else one decimal; 1 or more: exactly that
// many decimals. Decimals are cut on the typed digits, never rounded, so
// 12.36 with one decimal is 12.3 and 0.29 with two stays 0.29.
// Other kinds leave the text as it is.
void format_choice(int kind, int decimals, std::string& text);

}  // namespace brennic
