// Allowed: the pictures see the results, the engine's public headers and Qt Gui.
#include <QPainter>

#include "results/row_texts.h"
#include "ui/pictures/paint_profile.h"
