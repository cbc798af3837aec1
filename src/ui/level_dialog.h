#pragma once

#include <string>

#include <QDialog>

#include "settings/planner_settings.h"
#include "ui/line_list_panel.h"
#include "ui/line_texts.h"
#include "ui/number_box.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace brennic {

// "Depth Time Mix" (open circuit) or "Depth Time Mix Setpt." (closed
// circuit): one level line.
class LevelDialog : public QDialog {
  Q_OBJECT

 public:
  // In edit mode the boxes show `line`; otherwise the initial texts. The
  // settings give the depth and setpoint units.
  LevelDialog(const PlannerSettings& settings, bool closed_circuit, LineMode mode, const std::string& line,
              QWidget* parent = nullptr);

  // The line the boxes make (each text read with at most 7 characters).
  std::string line() const;

  // OK: refused, with the reason shown above the buttons, while a value is
  // outside its range or O2 and He add up to more than 100 %.
  void accept() override;
  QLabel* problem_label() const { return problem_; }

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
  NumberBox* depth_;
  NumberBox* time_;
  NumberBox* o2_;
  NumberBox* he_;
  QLabel* problem_;
  NumberBox* setpoint_ = nullptr;
  QCheckBox* bailout_ = nullptr;
  QCheckBox* semi_closed_ = nullptr;
};

}  // namespace brennic
