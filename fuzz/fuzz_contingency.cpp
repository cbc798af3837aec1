// The contingency set of whatever plan the lines describe: every scenario
// is its own lines calculated alone, and the set on several threads is the
// set on one.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "contingency/contingency_calculator.h"
#include "fuzz_case.h"
#include "fuzz_check.h"
#include "support/plan_calculation.h"
#include "support/same_schedule.h"

namespace brennic::fuzz {
namespace {

bool same_result(const ScenarioResult& a, const ScenarioResult& b) {
  return a.scenario.name == b.scenario.name && a.caption() == b.caption() && a.message() == b.message() &&
         testing::same_schedule(a.outcome.schedule, b.outcome.schedule);
}

void check_alone(const ScenarioResult& scenario, const FuzzCase& c) {
  require(!scenario.scenario.name.empty(), "a scenario has a name");
  require(scenario.ok() || !scenario.message().empty(), "a scenario without schedule says why");
  if (scenario.scenario.not_made) return;  // never assembled: nothing to type by hand
  const testing::PlanLines lines{scenario.scenario.page, scenario.scenario.settings, c.rate_lines, c.tissue_in};
  const testing::CalculatedPlan alone = testing::calculate_lines(lines);
  require(alone.message() == scenario.message(), "a scenario fails as its lines calculated alone");
  require(testing::same_schedule(alone.schedule(), scenario.outcome.schedule),
          "a scenario is its lines calculated alone");
}

}  // namespace
}  // namespace brennic::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brennic;
  using namespace brennic::fuzz;
  const std::optional<FuzzCase> c = usable_fuzz_case(data, size);
  if (!c) return 0;
  const ContingencyInput input{c->page, c->settings, c->rate_lines, c->tissue_in, {}};
  const ContingencySet one = calculate_contingencies(input, 1);
  require(!one.scenarios.empty() && one.planned().scenario.kind == ScenarioKind::planned, "planned comes first");
  for (const ScenarioResult& scenario : one.scenarios) check_alone(scenario, *c);
  const ContingencySet three = calculate_contingencies(input, 3);
  require(three.scenarios.size() == one.scenarios.size(), "the same scenarios on three threads");
  for (std::size_t i = 0; i < one.scenarios.size(); ++i) {
    require(same_result(one.scenarios[i], three.scenarios[i]), "three threads give what one gives");
  }
  return 0;
}
