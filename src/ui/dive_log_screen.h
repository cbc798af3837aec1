#pragma once

#include <QDialog>

class QListWidget;

namespace brennic {

// "Dive Log": every saved dive, one whole line each, in file order.
class DiveLogScreen : public QDialog {
  Q_OBJECT

 public:
  explicit DiveLogScreen(QWidget* parent = nullptr);

  QListWidget* list() const { return list_; }

 private:
  void fit_to_lines();

  QListWidget* list_;
};

}  // namespace brennic
