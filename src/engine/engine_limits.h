#pragma once

namespace brennic {

// Bounds far beyond any real dive; reaching one fails the calculation with
// a message instead of running on.
inline constexpr double kMaxCandidateDepth = 5000.0;  // depth units, first-stop search
inline constexpr double kMaxStopMinutes = 3000.0;     // one decompression stop
inline constexpr int kMaxCriticalVolumePasses = 500;

inline constexpr const char* kStepTooLargeMessage =
    "Deco step size is too large to decompress - reduce step size / last stop.";
inline constexpr const char* kNotANumberMessage =
    "The calculation produced a value that is not a number - check the plan and settings.";

}  // namespace brennic
