#include <iostream>

#include "cli/cli_run.h"

int main(int argc, char** argv) { return brennic::run_cli(argc, argv, std::cout, std::cerr); }
