#pragma once

#include <QString>

namespace brennic {

// The words of a dive picture.
inline QString ceiling_legend_text() { return QStringLiteral("Ceiling"); }
inline QString depth_axis_title(bool metric) { return metric ? QStringLiteral("depth (m)") : QStringLiteral("depth (ft)"); }
inline QString minutes_axis_title() { return QStringLiteral("run time (min)"); }
inline QString no_dive_text() { return QStringLiteral("No dive calculated"); }

}  // namespace brennic
