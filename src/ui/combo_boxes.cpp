#include "ui/combo_boxes.h"

#include <QComboBox>

#include "ui/qt_text.h"

namespace brennic {

QComboBox* choice_box(QWidget* parent, const Choices& choices) {
  auto* box = new QComboBox(parent);
  box->setMaxVisibleItems(12);
  for (const std::string& choice : choices) box->addItem(qt_text(choice));
  return box;
}

std::string box_text(const QComboBox& box, int max_chars) {
  return std_text(box.currentText().left(max_chars));
}

void set_box_text(QComboBox& box, const std::string& text) {
  if (box.isEditable()) {
    box.setEditText(qt_text(text));
    return;
  }
  box.setCurrentIndex(std::max(0, box.findText(qt_text(text))));
}

}  // namespace brennic
