#pragma once

#include <string>

#include <QDialog>

#include "ui/line_list_panel.h"
#include "ui/line_texts.h"

class QCheckBox;
class QComboBox;

namespace brennic {

// "Depth Time Mix" (open circuit) or "Depth Time Mix Setpt." (closed
// circuit): one level line.
class LevelDialog : public QDialog {
  Q_OBJECT

 public:
  // In edit mode the boxes show `line`; otherwise the initial texts.
  LevelDialog(bool metric, bool closed_circuit, LineMode mode, const std::string& line,
              QWidget* parent = nullptr);

  // The line the boxes make (each text read with at most 7 characters).
  std::string line() const;

  QComboBox* depth_box() const { return depth_; }
  QComboBox* time_box() const { return time_; }
  QComboBox* o2_box() const { return o2_; }
  QComboBox* he_box() const { return he_; }
  QComboBox* setpoint_box() const { return setpoint_; }
  QCheckBox* bailout_box() const { return bailout_; }
  QCheckBox* semi_closed_box() const { return semi_closed_; }

 private:
  void show_texts(const LevelTexts& texts);
  void mark_clicked(QCheckBox* other);

  bool metric_;
  bool closed_circuit_;
  LineMode mode_;
  QComboBox* depth_;
  QComboBox* time_;
  QComboBox* o2_;
  QComboBox* he_;
  QComboBox* setpoint_ = nullptr;
  QCheckBox* bailout_ = nullptr;
  QCheckBox* semi_closed_ = nullptr;
};

}  // namespace brennic
