#include "cli/cli_run.h"

int main(int argc, char** argv) { return brennic::cli_main(argc, argv); }
