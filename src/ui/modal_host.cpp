#include "ui/modal_host.h"

#include <QDialog>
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

}  // namespace brennic
