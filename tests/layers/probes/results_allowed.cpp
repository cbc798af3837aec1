// Allowed: results see the engine's public headers and everything below.
#include "engine/schedule.h"
#include "plan/number_text.h"
#include "results/row_texts.h"
