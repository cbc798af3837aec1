#pragma once

#include <QDialogButtonBox>

class QDialog;

namespace brennic {

// "OK" accepts the dialog, "Cancel" rejects it.
QDialogButtonBox* ok_cancel_buttons(QDialog& dialog);

}  // namespace brennic
