#pragma once

#include <string>

#include <QDialog>

#include "ui/line_list_panel.h"
#include "ui/number_box.h"

class QLabel;

namespace brennic {

enum class RateDirection { ascent, descent };

// "Ascent Rates" / "Descent Rates": one rate band, from depth, to depth and rate.
class RateDialog : public QDialog {
  Q_OBJECT

 public:
  RateDialog(RateDirection direction, bool metric, LineMode mode, const std::string& line,
             QWidget* parent = nullptr);

  // "%s-%s, %s" of the texts, from and to with at most 4 characters, the
  // rate with at most 3 (the boxes take no more).
  std::string line() const;

  // OK: refused, with the reason shown, while a value is outside its range.
  void accept() override;
  QLabel* problem_label() const { return problem_; }

  QComboBox* from_box() const { return from_; }
  QComboBox* to_box() const { return to_; }
  QComboBox* rate_box() const { return rate_; }

 private:
  NumberBox* from_;
  NumberBox* to_;
  NumberBox* rate_;
  QLabel* problem_;
};

}  // namespace brennic
