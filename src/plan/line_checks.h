#pragma once

#include <string>
#include <string_view>

namespace brennic {

// A plan or rate line typed by hand (on the command line, in a plan file),
// checked before anything is planned: in the canonical form (fields joined
// by ", ", one blank before a switch depth), or what is wrong with it,
// quoting the text and the form expected. The problem does not say where the
// line was given: "\"6O, 25, 18/45\": the depth \"6O\" is not a number;
// expected ..." — the caller puts "--level " or the file and field before it.
struct CheckedLine {
  std::string line;
  std::string problem;  // empty when the line is good
};

// "depth, time, mix" ("150, 20, 18/35"; time "-" for none), with a fourth
// part on a closed-circuit plan: a setpoint above 0, "OC" or "SCR".
CheckedLine checked_level_line(std::string_view text, bool closed_circuit);

// "mix" or "mix depth" with the plan's unit ("50", "50/10 21m" in metres,
// "100 20ft" in feet).
CheckedLine checked_deco_line(std::string_view text, bool metric);

// "from-to, rate" ("500-0, 30").
CheckedLine checked_rate_line(std::string_view text);

}  // namespace brennic
