#include "ui/choice_lists.h"

#include "plan/number_text.h"

namespace brennic {

Choices whole_choices(int from, int to, int step) {
  Choices choices;
  for (int value = from; value <= to; value += step) choices.push_back(format_int(value));
  return choices;
}

Choices summed_choices(double from, double step, double limit, int decimals, bool below_limit) {
  Choices choices;
  for (double value = from; below_limit ? value < limit : value <= limit; value += step) {
    choices.push_back(format_fixed(value, decimals));
  }
  return choices;
}

Choices hundredth_choices(int from, int to, int step) {
  Choices choices;
  for (int value = from; value <= to; value += step) {
    choices.push_back(format_fixed(value / 100.0, 2));
  }
  return choices;
}

Choices with_dash(Choices choices) {
  choices.insert(choices.begin(), "-");
  return choices;
}

Choices depth_choices(bool metric, int metres_to, int feet_to, int metres_from, int feet_from) {
  return metric ? whole_choices(metres_from, metres_to, 3) : whole_choices(feet_from, feet_to, 10);
}

}  // namespace brennic
