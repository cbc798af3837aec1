#pragma once

#include <optional>
#include <vector>

#include <QRectF>
#include <QString>

#include "ui/pictures/profile_shape.h"
#include "ui/pictures/profile_style.h"

class QPaintDevice;

namespace brennic {

// One entry of the legend and where it goes.
struct LegendEntry {
  enum class Kind { mix, ceiling, series };
  Kind kind = Kind::mix;
  int index = 0;   // the mix or the series
  QString text;
  QRectF place;    // the swatch and the text
};

// Where a picture puts the dive on its paint device: run time across,
// depth downwards from the surface at the top of the plot.
struct ProfileFrame {
  QRectF area;                // the whole picture
  QRectF plot;                // the dive itself
  double minutes_span = 0.0;  // run time at the right edge
  double depth_span = 0.0;    // depth at the bottom edge
  double minutes_step = 0.0;  // between grid lines
  double depth_step = 0.0;
  double unit = 1.0;          // device pixels of one 1/96 inch: pens and gaps
  double line_height = 0.0;   // of the picture's font on the device
  double gap = 0.0;           // between a mark and its text
  double swatch = 0.0;        // length of a legend entry's line
  std::vector<LegendEntry> legend;

  QPointF at(DivePoint point) const;
  DivePoint dive_point(QPointF point) const;
};

// The frame of a picture of `shape` in `area` of `device`: margins for the
// scales and the legend, grid steps of 1, 2 or 5 times a power of ten.
ProfileFrame profile_frame(const QRectF& area, const ProfileShape& shape, const ProfileStyle& style,
                           const QPaintDevice* device);

// The row under a point of the picture: of the series whose line passes
// nearest to it at that run time.
struct ProfileHit {
  int series = 0;
  int row = 0;
};
std::optional<ProfileHit> profile_hit(const ProfileShape& shape, const ProfileFrame& frame, QPointF point);

}  // namespace brennic
