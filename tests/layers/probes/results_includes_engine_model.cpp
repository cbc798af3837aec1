// Not allowed: the engine's working state is its own.
#include "engine/model/deco_model.h"
