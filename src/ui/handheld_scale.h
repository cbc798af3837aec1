#pragma once

class QWidget;

namespace brennic {

// The screens were laid out in pixels for a 240 x 320 handheld with a font
// 13 pixels high; on the desktop every such size grows with the font.
double handheld_scale(const QWidget& widget);

// Handheld pixels to desktop pixels at the given scale.
int scaled(int handheld_pixels, double scale);

}  // namespace brennic
