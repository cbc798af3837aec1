#include "cli/cli_options.h"

#include <CLI/CLI.hpp>

namespace brennic {

namespace {

void describe(CLI::App& app, CliOptions& o) {
  app.add_flag("--ccr", o.ccr, "plan on the closed-circuit page (default: the open-circuit page)");
  app.add_option("--level", o.levels,
                 "one level line, e.g. \"150, 20, 18/35\", \"150, 20, 15/30, 1.30\" or "
                 "\"150, -, 18/35, OC\"; repeatable, kept in order")
      ->take_all();
  app.add_option("--deco", o.decos,
                 "one deco-gas line, e.g. \"50\", \"50/10 21m\", \"100 20ft\"; repeatable, in order")
      ->take_all();
  app.add_option("--si", o.si,
                 "the three surface-interval texts D:H:M (days, hours, minutes); each may be \"-\"");
  app.add_option("--ascent", o.ascent,
                 "an ascent rate line \"from-to, rate\"; repeatable; replaces the ascent list")
      ->take_all();
  app.add_option("--descent", o.descent,
                 "a descent rate line \"from-to, rate\"; repeatable; replaces the descent list")
      ->take_all();
  app.add_option("--set", o.sets,
                 "FIELD=VALUE: set one settings field by its name, raw (model=2, conservatism=3, "
                 "stop_step=3, depth_unit=1, ...)")
      ->take_all();
  app.add_flag("--defaults", o.defaults,
               "start from a fresh install: default settings and rate lines, no saved tissue "
               "state; nothing stored is read or written");
  app.add_option("--tissue-in", o.tissue_in, "a 912-byte snapshot file read as the state before the dive");
  app.add_option("--tissue-out", o.tissue_out, "write the state after the dive (912 bytes) there");
  app.add_flag("--report", o.report, "also print the report text");
  app.add_flag("--json", o.json, "print one JSON object instead of the table");
  app.add_flag("--save", o.save,
               "after a successful calculation, save the tissue loads, the settings used and a dive log "
               "line, as the window's Save does");
  app.add_flag("--log", o.log, "print the dive log");
  app.footer(
      "Exit status: 0 a schedule; 1 the plan was refused or the calculation failed; 2 a usage error, "
      "including a --tissue-in or stored tissue file that cannot be used and a --tissue-out that is not "
      "a new or regular file; 4 the schedule was made but --save or --tissue-out could not store it "
      "(what was not stored is printed).");
}

}  // namespace

ParseOutcome parse_cli_options(int argc, const char* const* argv, CliOptions& options,
                               std::string& help, std::string& error) {
  CLI::App app{"Brennic decompression planner (VPM, VPM-B, VPM-B/E)", "brennic-cli"};
  describe(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    help = app.help();
    return ParseOutcome::help_shown;
  } catch (const CLI::ParseError& e) {
    error = e.what();
    return ParseOutcome::usage_error;
  }
  if (options.defaults && (options.save || options.log)) {
    error = "--defaults reads and writes nothing stored: it cannot be used with --save or --log";
    return ParseOutcome::usage_error;
  }
  return ParseOutcome::run;
}

}  // namespace brennic
