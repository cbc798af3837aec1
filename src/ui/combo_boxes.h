#pragma once

#include <string>

#include "ui/choice_lists.h"

class QComboBox;
class QWidget;

namespace brennic {

// A fixed drop-down list of choices (numbers typed by the diver go into a
// NumberBox).
QComboBox* choice_box(QWidget* parent, const Choices& choices);

// The box's text, at most max_chars characters of it (the lines keep each
// typed field short).
std::string box_text(const QComboBox& box, int max_chars);

// Shows the text: typed into an editable box, or the matching choice
// selected in a fixed list (the first choice when none matches).
void set_box_text(QComboBox& box, const std::string& text);

}  // namespace brennic
