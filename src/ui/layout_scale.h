#pragma once

class QWidget;

namespace brennic {

// The screens are laid out in layout units: base pixels of a 240 x 320
// layout for a font 13 pixels high. On screen every such size grows with
// the font.
double layout_scale(const QWidget& widget);

// Layout units to screen pixels at the given scale.
int scaled(int layout_units, double scale);

}  // namespace brennic
