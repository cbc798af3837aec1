// Not allowed: the command flows know no command line.
#include "cli/cli_run.h"
