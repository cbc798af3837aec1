// Refused: the slate is made from the plan and its schedule, not from the window.
#include "ui/main_window.h"
