#pragma once

#include <string>
#include <vector>

#include <QFont>
#include <QRectF>

class QPaintDevice;

namespace brennic {

// Lengths on a slate are given in points (1/72 inch) and painted in the
// device's pixels.
struct SlateScale {
  double pixels_per_point = 1.0;
  double operator()(double points) const { return points * pixels_per_point; }
};
SlateScale slate_scale(const QPaintDevice& device);

// A sans-serif font of `points`, bold and narrow when asked: the narrow
// face fits two columns of the schedule across the page in larger type.
QFont slate_font(double points, bool bold = false, bool narrow = false);

// The width each column needs for its heading in `heading_font` and every
// cell in `font` on `device`, a gap of `padding` pixels each side included.
std::vector<double> column_widths(const std::vector<std::string>& headings, const QFont& heading_font,
                                  const std::vector<std::vector<std::string>>& rows, const QFont& font,
                                  const QPaintDevice& device, double padding);

double sum_of(const std::vector<double>& widths);

// The height of `text` wrapped to `width` pixels in `font`.
double wrapped_height(const std::string& text, const QFont& font, const QPaintDevice& device, double width);

}  // namespace brennic
