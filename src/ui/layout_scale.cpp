#include "ui/layout_scale.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QWidget>

namespace brennic {

namespace {
constexpr double kBaseFontHeight = 13.0;  // pixels
}

double layout_scale(const QWidget& widget) {
  return std::max(1.0, widget.fontMetrics().height() / kBaseFontHeight);
}

int scaled(int layout_units, double scale) {
  return static_cast<int>(std::lround(layout_units * scale));
}

}  // namespace brennic
