#include "plan/decimal_text.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace brennic {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::size_t kMaxFractionDigits = 300;  // keeps 10^n finite

// The digit runs that make up a typed number.
struct DecimalDigits {
  bool negative = false;
  std::string_view whole;
  std::string_view fraction;
};

std::string_view digit_run(std::string_view text, std::size_t start) {
  if (start >= text.size()) return {};
  const std::size_t end = text.find_first_not_of(kDigits, start);
  return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

DecimalDigits scan_decimal(std::string_view text) {
  const std::string_view number = text.substr(0, text.find_first_not_of("0123456789-.,"));
  DecimalDigits digits;
  digits.negative = !number.empty() && number.front() == '-';
  digits.whole = digit_run(number, digits.negative ? 1 : 0);
  std::size_t separator = number.find('.');
  if (separator == std::string_view::npos) separator = number.find(',');
  if (separator != std::string_view::npos) digits.fraction = digit_run(number, separator + 1);
  return digits;
}

double whole_value(std::string_view whole) {
  double value = 0.0;
  for (const char c : whole) {
    value = std::min(value * 10.0 + static_cast<double>(c - '0'),
                     std::numeric_limits<double>::max());
  }
  return value;
}

// The fraction digits as an integer divided by 10 to the number of digits.
double fraction_value(std::string_view fraction) {
  const std::string_view used = fraction.substr(0, kMaxFractionDigits);
  double numerator = 0.0;
  double denominator = 1.0;
  for (const char c : used) {
    numerator = numerator * 10.0 + static_cast<double>(c - '0');
    denominator *= 10.0;
  }
  return numerator / denominator;
}

bool all_zero(std::string_view digits) { return digits.find_first_not_of('0') == std::string_view::npos; }

std::string format_int(std::string_view whole) {
  const std::size_t first = whole.find_first_not_of('0');
  return first == std::string_view::npos ? std::string("0") : std::string(whole.substr(first));
}

std::string integer_text(const DecimalDigits& digits) {
  std::string text = digits.negative && !all_zero(digits.whole) ? "-" : "";
  text += format_int(digits.whole);
  return text;
}

std::string cut_decimal_text(const DecimalDigits& digits, std::size_t decimals) {
  const bool negative = digits.negative && !(all_zero(digits.whole) && all_zero(digits.fraction));
  std::string text = negative ? "-" : "";
  text += format_int(digits.whole);
  text += '.';
  text += digits.fraction.substr(0, decimals);
  text.resize(text.size() + decimals - std::min(decimals, digits.fraction.size()), '0');
  return text;
}

}  // namespace

double parse_decimal(std::string_view text) {
  const DecimalDigits digits = scan_decimal(text);
  const double value = whole_value(digits.whole) + fraction_value(digits.fraction);
  return digits.negative ? -value : value;
}

void format_choice(int kind, int decimals, std::string& text) {
  if (kind != kChoiceWhole && kind != kChoiceDecimal) return;
  const DecimalDigits digits = scan_decimal(text);
  std::string formatted;
  if (kind == kChoiceWhole || decimals < 0) {
    formatted = integer_text(digits);
  } else if (decimals == 0) {
    formatted = all_zero(digits.fraction) ? integer_text(digits) : cut_decimal_text(digits, 1);
  } else {
    formatted = cut_decimal_text(digits, static_cast<std::size_t>(decimals));
  }
  text = std::move(formatted);
}

}  // namespace brennic
