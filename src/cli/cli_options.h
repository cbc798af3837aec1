#pragma once

#include <string>
#include <vector>

namespace brennic {

// The command line as given, before anything is read or checked against the plan.
struct CliOptions {
  bool ccr = false;
  std::vector<std::string> levels;
  std::vector<std::string> decos;
  std::string si = "-:-:-";
  std::vector<std::string> ascent;
  std::vector<std::string> descent;
  std::vector<std::string> sets;
  bool defaults = false;
  std::string tissue_in;
  std::string tissue_out;
  bool report = false;
  bool json = false;
  bool save = false;
  bool log = false;
};

enum class ParseOutcome { run, help_shown, usage_error };

// Parses argv; help text and usage errors go to `out` / `err`.
ParseOutcome parse_cli_options(int argc, const char* const* argv, CliOptions& options,
                               std::string& help, std::string& error);

}  // namespace brennic
