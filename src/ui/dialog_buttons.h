#pragma once

#include <QDialogButtonBox>

#include <string>

class QDialog;
class QLabel;
class QWidget;

namespace brennic {

// "OK" accepts the dialog, "Cancel" rejects it.
QDialogButtonBox* ok_cancel_buttons(QDialog& dialog);

// Red text above the buttons that says why OK was refused; hidden until then.
QLabel* refusal_label(QWidget& dialog);

// Shows the problem (true) or hides the label when there is none (false).
bool show_problem(QLabel& label, const std::string& problem);

}  // namespace brennic
