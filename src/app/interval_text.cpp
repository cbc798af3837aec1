#include "app/interval_text.h"

namespace brennic {

std::string surface_interval_text(int minutes) {
  if (minutes < 0) return "SI none - first dive";
  const int days = minutes / 1440;
  const int hours = minutes % 1440 / 60;
  const int rest = minutes % 60;
  std::string text = "SI ";
  if (days > 0) text += std::to_string(days) + "d ";
  text += std::to_string(hours) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
  return text;
}

}  // namespace brennic
