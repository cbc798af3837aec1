#pragma once

#include "app/message_box.h"

#include <memory>

class QDialog;
class QMessageBox;
class QWidget;

namespace brennic {

// The one way the screens show message boxes and run modal dialogs, so that
// a test can answer and record them without a screen.
class ModalHost {
 public:
  virtual ~ModalHost() = default;
  // Modal; returns after the user closed the box.
  virtual void show_message(QWidget* owner, const MessageBoxText& box) = 0;
  // Modal; returns the dialog's result (QDialog::Accepted or Rejected).
  virtual int run_dialog(QDialog& dialog) = 0;
};

// The box as the desktop shows it: its text can be selected and copied
// (a report, an error message to pass on).
std::unique_ptr<QMessageBox> message_box(QWidget* owner, const MessageBoxText& box);

// QMessageBox and QDialog::exec.
class DesktopModalHost : public ModalHost {
 public:
  void show_message(QWidget* owner, const MessageBoxText& box) override;
  int run_dialog(QDialog& dialog) override;
};

}  // namespace brennic
