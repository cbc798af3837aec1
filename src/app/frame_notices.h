#pragma once

#include "app/message_box.h"

namespace brennic {

// Private messages the screens post to the main window; each is handled
// later, in posting order.
enum class FrameMessage {
  settings_missing = 1025,  // the configuration notice
  refresh_status = 1027,    // the page's model and conservatism label
  load_page_lines = 1028,   // the new page's stored lines
  reset_interval = 1029,    // the new page's surface interval to "-"
  accelerated_stops = 1030, // the accelerated-stops notice, once per run
  model_choice = 1031,      // the VPM model notice
};

MessageBoxText settings_missing_notice();
MessageBoxText accelerated_stops_notice();
MessageBoxText model_choice_notice();
MessageBoxText about_box();

}  // namespace brennic
