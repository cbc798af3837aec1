#include "ui/handheld_scale.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QWidget>

namespace brennic {

namespace {
constexpr double kHandheldFontHeight = 13.0;
}

double handheld_scale(const QWidget& widget) {
  return std::max(1.0, widget.fontMetrics().height() / kHandheldFontHeight);
}

int scaled(int handheld_pixels, double scale) {
  return static_cast<int>(std::lround(handheld_pixels * scale));
}

}  // namespace brennic
