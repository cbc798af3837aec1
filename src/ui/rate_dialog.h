#pragma once

#include <string>

#include <QDialog>

#include "ui/line_list_panel.h"

class QComboBox;

namespace brennic {

enum class RateDirection { ascent, descent };

// "Ascent Rates" / "Descent Rates": one rate band, from depth, to depth and rate.
class RateDialog : public QDialog {
  Q_OBJECT

 public:
  RateDialog(RateDirection direction, bool metric, LineMode mode, const std::string& line,
             QWidget* parent = nullptr);

  // "%s-%s, %s" of the texts, from and to with at most 4 characters, the
  // rate with at most 3; not checked here (plan assembly rejects bad rates).
  std::string line() const;

  QComboBox* from_box() const { return from_; }
  QComboBox* to_box() const { return to_; }
  QComboBox* rate_box() const { return rate_; }

 private:
  QComboBox* from_;
  QComboBox* to_;
  QComboBox* rate_;
};

}  // namespace brennic
