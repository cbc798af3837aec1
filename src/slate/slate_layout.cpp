#include "slate/slate_layout.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPaintDevice>

namespace brennic {

SlateScale slate_scale(const QPaintDevice& device) { return {device.logicalDpiY() / 72.0}; }

QFont slate_font(double points, bool bold, bool narrow) {
  QFont font(narrow ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  if (narrow) font.setStretch(QFont::Condensed);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

std::vector<double> column_widths(const std::vector<std::string>& headings, const QFont& heading_font,
                                  const std::vector<std::vector<std::string>>& rows, const QFont& font,
                                  const QPaintDevice& device, double padding) {
  std::vector<double> widths(headings.size(), 0.0);
  const auto widen = [&](const std::vector<std::string>& cells, const QFontMetricsF& metrics) {
    for (std::size_t column = 0; column < cells.size() && column < widths.size(); ++column) {
      const double width = metrics.horizontalAdvance(QString::fromStdString(cells[column]));
      widths[column] = std::max(widths[column], width + 2 * padding);
    }
  };
  widen(headings, QFontMetricsF(heading_font, &device));
  const QFontMetricsF metrics(font, &device);
  for (const std::vector<std::string>& row : rows) widen(row, metrics);
  return widths;
}

double sum_of(const std::vector<double>& widths) {
  double sum = 0.0;
  for (double width : widths) sum += width;
  return sum;
}

double wrapped_height(const std::string& text, const QFont& font, const QPaintDevice& device, double width) {
  const QFontMetricsF metrics(font, &device);
  return metrics.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, QString::fromStdString(text)).height();
}

}  // namespace brennic
