#pragma once

namespace brennic {

// Bounds far beyond any real dive; reaching one fails the calculation with
// a message instead of running on.
inline constexpr double kMaxCandidateDepth = 5000.0;  // depth units, first-stop search
inline constexpr double kMaxStopMinutes = 3000.0;     // one decompression stop
inline constexpr int kMaxCriticalVolumePasses = 500;
// Beyond these the model's fixed tolerances and the texts of the rows can no
// longer hold the numbers exactly, and the work would grow without end.
inline constexpr double kMaxTravelRate = 1000.0;     // depth units per minute
inline constexpr double kMaxRunMinutes = 100000.0;   // the whole dive
inline constexpr int kMaxStopsPerPass = 10000;       // stops of one pass over the profile

inline constexpr const char* kStepTooLargeMessage =
    "Deco step size is too large to decompress - reduce step size / last stop.";
inline constexpr const char* kTooDeepMessage =
    "The plan goes deeper than 5000 - deeper than any dive the planner can calculate. Check the "
    "levels.";
inline constexpr const char* kRateTooHighMessage =
    "An ascent or descent rate above 1000 per minute cannot be calculated - see config.";
inline constexpr const char* kTooLongMessage =
    "The dive would last longer than 100000 minutes - check the level times, the ascent / descent "
    "rates and the stop settings.";
inline constexpr const char* kTooManyStopsMessage =
    "The schedule needs more than 10000 decompression stops - increase the stop size.";
inline constexpr const char* kNotANumberMessage =
    "The calculation produced a value that is not a number - check the plan and settings.";

}  // namespace brennic
