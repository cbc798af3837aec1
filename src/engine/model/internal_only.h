#pragma once

// The engine's model and working state are its own: the rest of the
// program reads calculations through engine/calculator.h and
// engine/schedule.h. The engine and its unit tests define this.
#ifndef BRENNIC_ENGINE_INTERNAL
#error "engine/model is internal to the engine: use engine/calculator.h and engine/schedule.h"
#endif
