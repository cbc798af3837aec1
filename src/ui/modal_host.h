#pragma once

#include "app/message_box.h"

#include <memory>
#include <string>

class QDialog;
class QMessageBox;
class QWidget;

namespace brennic {

// What the diver does with changes not yet saved in a plan file.
enum class UnsavedAnswer { save, discard, cancel };

// A file to pick: one to open or one to write, of a kind named by
// `filter` ("Plan files (*.json)").
struct FileQuestion {
  enum class Kind { open, save };
  Kind kind = Kind::open;
  std::string caption;
  std::string filter;
  std::string suggested;  // the folder or file offered first
};

// The one way the screens show message boxes, ask questions and run modal
// dialogs, so that a test can answer and record them without a screen.
class ModalHost {
 public:
  virtual ~ModalHost() = default;
  // Modal; returns after the user closed the box.
  virtual void show_message(QWidget* owner, const MessageBoxText& box) = 0;
  // Modal; returns the dialog's result (QDialog::Accepted or Rejected).
  virtual int run_dialog(QDialog& dialog) = 0;
  // Save, Discard or Cancel, asked with `text`.
  virtual UnsavedAnswer ask_unsaved(QWidget* owner, const std::string& text) = 0;
  // The file chosen; empty when cancelled.
  virtual std::string choose_file(QWidget* owner, const FileQuestion& question) = 0;
};

// The box as the desktop shows it: its text can be selected and copied
// (a report, an error message to pass on).
std::unique_ptr<QMessageBox> message_box(QWidget* owner, const MessageBoxText& box);

// QMessageBox and QDialog::exec.
class DesktopModalHost : public ModalHost {
 public:
  void show_message(QWidget* owner, const MessageBoxText& box) override;
  int run_dialog(QDialog& dialog) override;
  UnsavedAnswer ask_unsaved(QWidget* owner, const std::string& text) override;
  std::string choose_file(QWidget* owner, const FileQuestion& question) override;
};

}  // namespace brennic
