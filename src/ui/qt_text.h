#pragma once

#include <string>

#include <QString>

namespace brennic {

// Text crosses between the computation (std::string, UTF-8) and Qt here.
inline QString qt_text(const std::string& text) { return QString::fromStdString(text); }
inline std::string std_text(const QString& text) { return text.toStdString(); }

}  // namespace brennic
