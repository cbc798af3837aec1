// brennic-cli hands a command line that draws (--pdf, --profile) over to
// brennic-cli-export, its sibling linked with Qt Gui, so that every other
// run starts without loading Qt's drawing libraries.

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include <unistd.h>

#include "cli/cli_run.h"

namespace brennic {
namespace {

// The folder of the running program, from the kernel (never from PATH or
// argv[0], which the caller chooses).
std::string own_folder() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  const std::string program(path, static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/'));
}

}  // namespace

int cli_main(int argc, char** argv) {
  if (!wants_exports(argc, argv)) return run_cli(argc, argv, std::cout, std::cerr);
  const std::string exporter = own_folder() + "/brennic-cli-export";
  execv(exporter.c_str(), argv);
  std::cerr << "brennic-cli: --pdf and --profile are drawn by " << exporter
            << ", which could not be started: " << std::strerror(errno) << '\n';
  return kExitUsage;
}

}  // namespace brennic
