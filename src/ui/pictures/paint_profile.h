#pragma once

#include <QRectF>

#include "ui/pictures/profile_frame.h"
#include "ui/pictures/profile_shape.h"
#include "ui/pictures/profile_style.h"

class QPainter;

namespace brennic {

// Paints the picture of one or more schedules into `area` of the painter's
// device: a widget, a QImage (PNG), a QSvgGenerator or a QPdfWriter /
// QPrinter; the same picture on each, sized to the device's resolution.
//
// Run time runs across, depth downwards; each row is drawn leg by leg in
// the colour of its gas (a legend names every gas), each stop as a level
// step with its time, gas switches marked and named, the recorded deco
// ceiling dashed, the scales with their units. A second schedule is drawn
// over the first in its own line style with its own legend entry.
//
//   QPdfWriter pdf("plan.pdf");
//   QPainter painter(&pdf);
//   paint_profile(painter, QRectF(0, 0, pdf.width(), pdf.height() / 3),
//                 profile_shape(schedule), paper_profile_style());
void paint_profile(QPainter& painter, const QRectF& area, const ProfileShape& shape, const ProfileStyle& style);

}  // namespace brennic
