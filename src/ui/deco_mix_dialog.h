#pragma once

#include <string>

#include <QDialog>

#include "ui/line_list_panel.h"

class QComboBox;

namespace brennic {

// "Deco Mix": one deco-gas line, the mix and an optional switch depth.
class DecoMixDialog : public QDialog {
  Q_OBJECT

 public:
  DecoMixDialog(bool metric, LineMode mode, const std::string& line, QWidget* parent = nullptr);

  std::string line() const;

  QComboBox* o2_box() const { return o2_; }
  QComboBox* he_box() const { return he_; }
  QComboBox* switch_depth_box() const { return switch_depth_; }

 private:
  bool metric_;
  QComboBox* o2_;
  QComboBox* he_;
  QComboBox* switch_depth_;
};

}  // namespace brennic
