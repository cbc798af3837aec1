#include "app/calc_flow.h"

namespace brennic {

std::optional<MessageBoxText> run_calc(const CalcContext& c, const CalcHooks& hooks) {
  c.state.begin_calculation();
  PlanFailure failure;
  if (!build_plan(c.plan, c.page, c.settings, c.rate_lines, failure)) {
    c.outcome = CalcOutcome{};
    return MessageBoxText{failure.text, failure.caption, MessageIcon::stop};
  }
  if (hooks.before_calculate) hooks.before_calculate();
  c.calculator.calculate(c.plan, c.settings, c.model, c.tissue_in, c.outcome, hooks.progress);
  const bool calculated = c.outcome.ok();
  c.state.end_calculation(calculated);
  if (calculated) c.state.dive = {c.page.level_lines, c.page.deco_lines, c.plan.surface_interval};
  if (hooks.after_calculate) hooks.after_calculate();
  if (c.outcome.failure) return MessageBoxText{c.outcome.failure->text, "Error", MessageIcon::stop};
  return std::nullopt;
}

}  // namespace brennic
