// Allowed: the engine sees its own headers and those of the plan and the settings block.
#include "engine/calculator.h"
#include "plan/dive_plan.h"
#include "settings_block/planner_settings.h"
