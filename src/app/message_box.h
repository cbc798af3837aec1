#pragma once

#include <string>

namespace brennic {

enum class MessageIcon { information, warning, stop };

// A message box for the front end to show.
struct MessageBoxText {
  std::string text;
  std::string caption;
  MessageIcon icon = MessageIcon::information;

  friend bool operator==(const MessageBoxText&, const MessageBoxText&) = default;
};

}  // namespace brennic
