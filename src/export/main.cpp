#include <iostream>

#include "cli/cli_run.h"
#include "export/write_exports.h"

// brennic-cli with the slate and the pictures: brennic-cli hands a command
// line with --pdf or --profile over to this program, so that its own runs
// need not load Qt's drawing.
int main(int argc, char** argv) {
  return brennic::run_cli(argc, argv, std::cout, std::cerr, brennic::open_stored_data, brennic::write_exports);
}
