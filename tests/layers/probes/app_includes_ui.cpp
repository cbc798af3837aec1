// Not allowed: the command flows know no window.
#include "ui/main_window.h"
