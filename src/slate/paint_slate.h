#pragma once

#include "slate/slate_content.h"

class QPagedPaintDevice;

namespace brennic {

// Paints the slate on a paged device (a QPdfWriter, a QPrinter) over as
// many pages as it needs, inside the device's paint area: the title and
// the time it was made, the warnings boxed above everything, the
// assumptions, the schedule in large type down one column and on into a
// second beside it and then onto the next page, the report, the profile,
// the tables after it; every page ends with the disclaimer and its number.
// Returns the number of pages.
int paint_slate(QPagedPaintDevice& device, const SlateContent& slate);

}  // namespace brennic
