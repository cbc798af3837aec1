// Not allowed: the store knows nothing of the command flows.
#include "app/calc_flow.h"
