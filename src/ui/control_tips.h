#pragma once

#include <string_view>

#include <QString>

class QWidget;

namespace brennic {

// What a number box's field means, by the name its rule gives it ("Depth",
// "Stop size"); empty when none is known. The box adds its unit and range.
QString field_meaning(std::string_view field);

// Gives the controls under `root` a tooltip saying what they mean and,
// where they hold a quantity, its unit: named controls by their names, the
// lists and buttons of line panels, the settings tabs, the OK and Cancel
// buttons. Depths are named in metres or feet. Number boxes carry their own.
void add_control_tips(QWidget& root, bool metric);

}  // namespace brennic
