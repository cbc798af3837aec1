// Not allowed: texts are made without the stored state.
#include "settings/settings_store.h"
