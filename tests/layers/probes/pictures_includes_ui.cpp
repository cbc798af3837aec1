// Refused: the pictures are below the screens.
#include "ui/main_window.h"
