#include "app/calc_flow.h"

namespace brennic {

std::optional<MessageBoxText> run_calc(const CalcContext& c, const CalcHooks& hooks) {
  c.state.begin_calculation();
  release_plan(&c.plan);
  c.engine.apply_settings(c.settings);
  PlanFailure failure;
  if (!build_plan(c.plan, c.page, c.settings, c.rate_lines, {&c.tissue_in, &c.tissue_out},
                  failure)) {
    return MessageBoxText{failure.text, failure.caption, MessageIcon::stop};
  }
  c.engine.progress_callback = hooks.progress;
  if (hooks.before_calculate) hooks.before_calculate();
  const bool calculated = c.engine.calculate(c.plan);
  c.state.end_calculation(calculated);
  if (calculated) c.state.dive = {c.page.level_lines, c.page.deco_lines, c.plan.surface_interval};
  if (hooks.after_calculate) hooks.after_calculate();
  if (!c.engine.message.empty()) return MessageBoxText{c.engine.message, "Error", MessageIcon::stop};
  return std::nullopt;
}

}  // namespace brennic
