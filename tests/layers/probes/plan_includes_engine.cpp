// Not allowed: a plan knows nothing of its schedule.
#include "engine/schedule.h"
