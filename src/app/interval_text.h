#pragma once

#include <string>

namespace brennic {

// What the plan page says of the surface interval it will calculate with:
// "SI 2:00", "SI 1d 2:30", or "SI none - first dive" for no previous dive
// (minutes -1, as surface_interval_minutes gives it).
std::string surface_interval_text(int minutes);

}  // namespace brennic
