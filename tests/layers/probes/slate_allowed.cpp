// Allowed: the slate sees the app's flows, the pictures, the contingencies and Qt Gui.
#include <QPdfWriter>

#include "app/status_text.h"
#include "contingency/contingency_table.h"
#include "slate/paint_slate.h"
#include "ui/pictures/paint_profile.h"
