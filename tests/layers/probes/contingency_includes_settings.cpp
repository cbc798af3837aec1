// Not allowed: the scenarios are made without the stored state.
#include "settings/contingency_store.h"
