#pragma once

#include <QString>

#include "app/message_box.h"

class QLabel;
class QPalette;
class QWidget;

namespace brennic {

// What the result panels share for a plan that has no schedule: its
// message over the results of the last plan calculated, greyed.

// The palette's greyed text when `grey`, its own otherwise.
void grey_text(QWidget& widget, bool grey);

// "ERROR" or "Error" in bold, the text, then `stale_note` in italics.
// An empty `stale_note` (nothing was shown before) adds no second line.
QString refusal_html(const MessageBoxText& refusal, const QString& stale_note);

// Red on pale red, or pale on dark red: clearly a message, in either palette.
void colour_message(QLabel& message, const QPalette& palette);

}  // namespace brennic
