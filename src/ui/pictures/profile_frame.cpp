#include "ui/pictures/profile_frame.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPaintDevice>

#include "ui/pictures/profile_texts.h"

namespace brennic {
namespace {

constexpr double kEmptyMinutes = 60.0;
constexpr double kEmptyMetres = 30.0;
constexpr double kEmptyFeet = 100.0;

// The smallest of 1, 2, 5 times a power of ten that is at least `raw`.
double nice_step(double raw) {
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (factor * power >= raw) return factor * power;
  }
  return 10.0 * power;
}

// A grid step for `span` with at most `most` steps, and the span rounded up to it.
void scale_to(double span, double most, double& step, double& rounded) {
  step = nice_step(span / std::max(1.0, most));
  rounded = std::ceil(span / step - 1e-9) * step;
  if (rounded <= 0.0) rounded = step;
}

std::vector<LegendEntry> legend_entries(const ProfileShape& shape) {
  std::vector<LegendEntry> entries;
  for (std::size_t i = 0; i < shape.mixes.size(); ++i) {
    entries.push_back({LegendEntry::Kind::mix, static_cast<int>(i), QString::fromStdString(shape.mixes[i]), {}});
  }
  const bool any_ceiling = std::any_of(shape.series.begin(), shape.series.end(),
                                       [](const SeriesShape& s) { return !s.ceiling_runs.empty(); });
  if (any_ceiling) entries.push_back({LegendEntry::Kind::ceiling, 0, ceiling_legend_text(), {}});
  for (std::size_t i = 0; i < shape.series.size(); ++i) {
    if (shape.series[i].name.empty()) continue;
    entries.push_back(
        {LegendEntry::Kind::series, static_cast<int>(i), QString::fromStdString(shape.series[i].name), {}});
  }
  return entries;
}

// Entries side by side, wrapped to the width; returns the rows used.
int place_legend(std::vector<LegendEntry>& entries, const QRectF& row_area, const QFontMetricsF& metrics,
                 double swatch, double gap) {
  double x = row_area.left();
  int rows = entries.empty() ? 0 : 1;
  for (LegendEntry& entry : entries) {
    const double width = swatch + gap + metrics.horizontalAdvance(entry.text);
    if (x > row_area.left() && x + width > row_area.right()) {
      x = row_area.left();
      ++rows;
    }
    entry.place = QRectF(x, row_area.top() + (rows - 1) * metrics.height(), width, metrics.height());
    x += width + 2 * gap;
  }
  return rows;
}

}  // namespace

QPointF ProfileFrame::at(DivePoint point) const {
  return {plot.left() + point.minutes / minutes_span * plot.width(),
          plot.top() + point.depth / depth_span * plot.height()};
}

DivePoint ProfileFrame::dive_point(QPointF point) const {
  return {(point.x() - plot.left()) / plot.width() * minutes_span,
          (point.y() - plot.top()) / plot.height() * depth_span};
}

ProfileFrame profile_frame(const QRectF& area, const ProfileShape& shape, const ProfileStyle& style,
                           const QPaintDevice* device) {
  ProfileFrame frame;
  frame.area = area;
  frame.unit = device != nullptr ? device->logicalDpiX() / 96.0 : 1.0;
  const QFontMetricsF metrics(style.font, const_cast<QPaintDevice*>(device));
  frame.line_height = metrics.height();
  const double pad = 6.0 * frame.unit;
  const double gap = 4.0 * frame.unit;
  frame.gap = gap;
  frame.swatch = 3.0 * frame.line_height;

  // Room beyond the end of the dive and below its deepest point, so that no
  // line runs along an edge.
  const double minutes = shape.last_minutes > 0.0 ? shape.last_minutes * 1.02 : kEmptyMinutes;
  const double empty_depth = shape.metric ? kEmptyMetres : kEmptyFeet;
  const double depth = shape.deepest > 0.0 ? shape.deepest * 1.05 : empty_depth;
  const double depth_label_width = metrics.horizontalAdvance(QString::number(std::ceil(depth * 1.5)));

  frame.legend = legend_entries(shape);
  const QRectF legend_row(area.left() + pad, 0.0, area.width() - 2 * pad, 0.0);
  const int legend_rows = place_legend(frame.legend, legend_row, metrics, frame.swatch, gap);

  const double left = pad + std::max(depth_label_width, metrics.horizontalAdvance(depth_axis_title(shape.metric))) + gap;
  const double top = pad + frame.line_height + gap;
  const double right = pad + metrics.horizontalAdvance(QStringLiteral("0000")) / 2;
  const double bottom = gap + 2 * frame.line_height + (legend_rows > 0 ? gap + legend_rows * frame.line_height : 0) + pad;
  frame.plot = area.adjusted(left, top, -right, -bottom);
  if (frame.plot.width() < 1) frame.plot.setWidth(1);
  if (frame.plot.height() < 1) frame.plot.setHeight(1);
  const double legend_top = frame.plot.bottom() + gap + 2 * frame.line_height + gap;
  for (LegendEntry& entry : frame.legend) entry.place.translate(0.0, legend_top);

  const double label_room = metrics.horizontalAdvance(QStringLiteral("0000")) * 2.0;
  scale_to(minutes, frame.plot.width() / label_room, frame.minutes_step, frame.minutes_span);
  scale_to(depth, frame.plot.height() / (frame.line_height * 2.0), frame.depth_step, frame.depth_span);
  return frame;
}

std::optional<ProfileHit> profile_hit(const ProfileShape& shape, const ProfileFrame& frame, QPointF point) {
  if (!frame.plot.contains(point)) return std::nullopt;
  const DivePoint wanted = frame.dive_point(point);
  std::optional<ProfileHit> hit;
  double nearest = 0.0;
  for (std::size_t s = 0; s < shape.series.size(); ++s) {
    const ProfileLeg* leg = leg_at(shape.series[s], wanted.minutes);
    if (leg == nullptr) continue;
    const double distance = std::fabs(depth_on_leg(*leg, wanted.minutes) - wanted.depth);
    if (!hit || distance < nearest) {
      hit = ProfileHit{static_cast<int>(s), leg->row};
      nearest = distance;
    }
  }
  return hit;
}

}  // namespace brennic
