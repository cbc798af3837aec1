#pragma once

#include <string>
#include <string_view>

namespace brennic {

// Texts of the plan and rate lines, built from parts that the dialogs have
// already normalised with format_choice.

// "18/35", or "32" alone when the helium text is "0".
std::string mix_text(std::string_view o2, std::string_view he);

// "150, 20, 18/35"; a time of "0" is written "-".
std::string level_line(std::string_view depth, std::string_view time, std::string_view mix);

// "150, 20, 15/30, 1.30" or "150, 20, 15/30, OC"; a time of "0" is written "-".
std::string ccr_level_line(std::string_view depth, std::string_view time, std::string_view mix,
                           std::string_view setpoint_or_mark);

inline constexpr const char* kBailoutMark = "OC";
inline constexpr const char* kSemiClosedMark = "SCR";

// "50", or "50/10 21m" / "100 20ft" when a switch depth is given.
std::string deco_gas_line(std::string_view mix, std::string_view switch_depth, bool metric);

// "500-0, 30"
std::string rate_line(std::string_view from_depth, std::string_view to_depth, std::string_view rate);

struct RateLineNumbers {
  double from_depth = 0.0;
  double to_depth = 0.0;
  double rate = 0.0;
};

// Splits a rate line at "," into range and rate (one leading blank dropped
// from the rate), the range at "-" into from and to, and reads each number.
RateLineNumbers read_rate_line(std::string_view line);

}  // namespace brennic
