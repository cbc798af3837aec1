#include "ui/gf_boxes.h"

#include "plan/number_ops.h"
#include "plan/number_text.h"
#include "ui/combo_boxes.h"
#include "ui/settings_page.h"

namespace brennic {
namespace {

constexpr int kGfChars = 3;

}  // namespace

NumberBox* gradient_factor_box(QWidget* parent, const char* name, const char* label, std::int32_t percent) {
  NumberRule rule{label, NumberRange{kLowestGradientFactor, kHighestGradientFactor, "%"}, kGfChars, 0};
  auto* box = named(new NumberBox(parent, whole_choices(10, 100, 5), std::move(rule)), name);
  set_box_text(*box, format_int(percent));
  return box;
}

GradientFactors gradient_factors_of(const NumberBox& low, const NumberBox& high) {
  return {truncate_to_int(box_number(low, kGfChars)), truncate_to_int(box_number(high, kGfChars))};
}

}  // namespace brennic
