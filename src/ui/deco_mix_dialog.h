#pragma once

#include <string>

#include <QDialog>

#include "ui/line_list_panel.h"
#include "ui/number_box.h"

class QLabel;

namespace brennic {

// "Deco Mix": one deco-gas line, the mix and an optional switch depth.
class DecoMixDialog : public QDialog {
  Q_OBJECT

 public:
  DecoMixDialog(bool metric, LineMode mode, const std::string& line, QWidget* parent = nullptr);

  std::string line() const;

  // OK: refused, with the reason shown, while a value is outside its range
  // or O2 and He add up to more than 100 %.
  void accept() override;
  QLabel* problem_label() const { return problem_; }

  QComboBox* o2_box() const { return o2_; }
  QComboBox* he_box() const { return he_; }
  QComboBox* switch_depth_box() const { return switch_depth_; }

 private:
  bool metric_;
  NumberBox* o2_;
  NumberBox* he_;
  NumberBox* switch_depth_;
  QLabel* problem_;
};

}  // namespace brennic
