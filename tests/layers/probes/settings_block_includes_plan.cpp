// Not allowed: the settings block is the lowest layer.
#include "plan/dive_plan.h"
