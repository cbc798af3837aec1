#pragma once

#include <array>
#include <ostream>
#include <string>

#include "cli/plan_output.h"

namespace brennic {

// One model of --compare: what a diver reads as its name, and its result.
struct ComparedModel {
  std::string label;  // "VPM-B +2", "ZH-L16C GF 30/70"
  CliResult result;
};

// Run time, ascent time and first stop of both, side by side, then each
// schedule (and its report when asked for) under its model's name; a model
// whose calculation failed shows its message instead.
void print_compare_text(std::ostream& out, const std::array<ComparedModel, 2>& models);

// {"ok", "models": [each result's object with "model", "run_time",
// "ascent_time" and "first_stop" (null without stops) first]}.
void print_compare_json(std::ostream& out, const std::array<ComparedModel, 2>& models);

}  // namespace brennic
