#include "ui/modal_host.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "ui/qt_text.h"

namespace brennic {
namespace {

QMessageBox::Icon box_icon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::information: return QMessageBox::Information;
    case MessageIcon::warning: return QMessageBox::Warning;
    case MessageIcon::stop: return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

std::unique_ptr<QMessageBox> message_box(QWidget* owner, const MessageBoxText& box) {
  auto message = std::make_unique<QMessageBox>(box_icon(box.icon), qt_text(box.caption), qt_text(box.text),
                                               QMessageBox::Ok, owner);
  message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  message->button(QMessageBox::Ok)->setToolTip(QStringLiteral("Close this message"));
  return message;
}

void DesktopModalHost::show_message(QWidget* owner, const MessageBoxText& box) { message_box(owner, box)->exec(); }

int DesktopModalHost::run_dialog(QDialog& dialog) { return dialog.exec(); }

UnsavedAnswer DesktopModalHost::ask_unsaved(QWidget* owner, const std::string& text) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Brennic"), qt_text(text),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
    case QMessageBox::Save: return UnsavedAnswer::save;
    case QMessageBox::Discard: return UnsavedAnswer::discard;
    default: return UnsavedAnswer::cancel;
  }
}

std::string DesktopModalHost::choose_file(QWidget* owner, const FileQuestion& question) {
  const QString caption = qt_text(question.caption);
  const QString filter = qt_text(question.filter);
  const QString suggested = qt_text(question.suggested);
  const QString chosen = question.kind == FileQuestion::Kind::open
                             ? QFileDialog::getOpenFileName(owner, caption, suggested, filter)
                             : QFileDialog::getSaveFileName(owner, caption, suggested, filter);
  return chosen.toStdString();
}

}  // namespace brennic
