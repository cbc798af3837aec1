#include "app/status_text.h"

namespace brennic {

std::string status_text(const PlannerSettings& settings) {
  std::string text;
  switch (settings.model) {
    case 1: text = "VPM-B "; break;
    case 2: text = "VPM-B/E "; break;
    default: text = "VPM "; break;
  }
  return text + "+" + std::to_string(settings.conservatism);
}

}  // namespace brennic
