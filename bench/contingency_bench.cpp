#include <benchmark/benchmark.h>

#include <algorithm>

#include "contingency/contingency_calculator.h"
#include "reference_plans.h"

namespace brennic::bench {
namespace {

ContingencyInput input_of(const std::string& name) {
  const std::vector<ReferencePlan> plans = reference_plans();
  const auto plan = std::find_if(plans.begin(), plans.end(), [&](const ReferencePlan& p) { return p.name == name; });
  return {plan->page, plan->settings, plan->rate_lines, {}, {}};
}

// The whole set of a plan (every scenario assembled and calculated) on
// `workers` threads, with calculators kept from one set to the next.
void run_contingencies(benchmark::State& state, const std::string& name, int workers) {
  const ContingencyInput input = input_of(name);
  ContingencyCalculator calculator(workers);
  std::size_t scenarios = 0;
  for (auto _ : state) {
    const ContingencySet set = calculator.calculate(input);
    scenarios = set.scenarios.size();
    benchmark::DoNotOptimize(set.scenarios.data());
  }
  state.counters["scenarios"] = static_cast<double>(scenarios);
}

const bool registered = [] {
  for (const char* name : {"tx100m", "ccr90m"}) {
    benchmark::RegisterBenchmark((std::string("contingency/") + name).c_str(), run_contingencies, name, 1)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("contingency_threads/") + name).c_str(), run_contingencies, name,
                                 hardware_workers())
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
  }
  return true;
}();

}  // namespace
}  // namespace brennic::bench
