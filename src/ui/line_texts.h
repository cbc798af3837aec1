#pragma once

#include <string>

namespace brennic {

// The texts of a level dialog's boxes.
enum class LevelMark { setpoint, bailout, semi_closed };

struct LevelTexts {
  std::string depth;
  std::string time;
  std::string o2;
  std::string he;
  std::string setpoint;  // closed circuit only
  LevelMark mark = LevelMark::setpoint;
};

// The boxes normalised with format_choice into an open-circuit level line
// ("150, 20, 18/35") or, with closed_circuit, a line with the setpoint or the
// "OC" / "SCR" mark as fourth part.
std::string level_line_from(LevelTexts texts, bool metric, bool closed_circuit);

// A level line split back into the boxes (edit mode): parts at the blanks,
// the mix at "/" (He "0" without one); closed circuit: setpoint "0.0" unless
// the fourth part is a setpoint.
LevelTexts level_texts_of(const std::string& line, bool closed_circuit);

struct DecoTexts {
  std::string o2;
  std::string he;
  std::string switch_depth;  // as typed; empty for none
};

// "50", "50/10 21m", "100 20ft".
std::string deco_line_from(DecoTexts texts, bool metric);
DecoTexts deco_texts_of(const std::string& line);

struct RateTexts {
  std::string from_depth;
  std::string to_depth;
  std::string rate;
};

// "500-0, 30"; the texts go in as typed.
std::string rate_line_from(const RateTexts& texts);
// From and to at the "-", the rate after ", ".
RateTexts rate_texts_of(const std::string& line);

}  // namespace brennic
