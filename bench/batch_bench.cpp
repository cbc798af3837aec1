#include <benchmark/benchmark.h>

#include <ostream>
#include <sstream>
#include <streambuf>
#include <thread>

#include "cli/batch_run.h"
#include "reference_plans.h"
#include "support/generated_plans.h"

namespace brennic::bench {
namespace {

// Output that goes nowhere: the batch is timed, not the disk.
class Discard : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

struct BatchText {
  std::vector<std::string> owned;
  std::vector<std::string_view> lines;
};

BatchText batch_of(std::vector<std::string> documents) {
  BatchText text{std::move(documents), {}};
  for (const std::string& line : text.owned) text.lines.push_back(line);
  return text;
}

// The reference plans, each a hundred times.
const BatchText& reference_batch() {
  static const BatchText text = [] {
    std::vector<std::string> lines;
    for (int copy = 0; copy < 100; ++copy) {
      for (const ReferencePlan& reference : reference_plans()) {
        PlanDocument document;
        document.title = reference.name;
        document.page = reference.page;
        document.settings = reference.settings;
        document.rate_lines = reference.rate_lines;
        lines.push_back(plan_document_line(document));
      }
    }
    return batch_of(std::move(lines));
  }();
  return text;
}

// Ten thousand made-up plans (the batch test's generator).
const BatchText& generated_batch() {
  static const BatchText text = [] {
    testing::PlanGenerator generator(2024);
    std::vector<std::string> lines;
    for (int i = 0; i < 10000; ++i) lines.push_back(plan_document_line(generator.next()));
    return batch_of(std::move(lines));
  }();
  return text;
}

void run_batch_on(benchmark::State& state, const BatchText& batch) {
  const auto jobs = static_cast<unsigned>(state.range(0));
  Discard discard;
  std::ostream out(&discard);
  for (auto _ : state) benchmark::DoNotOptimize(run_batch(batch.lines, "bench", BatchStart{}, jobs, out));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(batch.lines.size()));
  state.counters["plans_per_second"] =
      benchmark::Counter(static_cast<double>(batch.lines.size()), benchmark::Counter::kIsIterationInvariantRate);
}

void jobs_up_to_all_cores(benchmark::internal::Benchmark* benchmark) {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int jobs = 1; jobs < cores; jobs *= 2) benchmark->Arg(jobs);
  benchmark->Arg(cores);
}

// Not a timing: the ten thousand plans calculated on every core, line by
// line against each plan calculated alone (a batch of its one line, a
// fresh calculator), so that the figures above are of the right results.
void batch_generated_same_as_alone(benchmark::State& state) {
  const BatchText& batch = generated_batch();
  std::int64_t differing = 0;
  for (auto _ : state) {
    std::ostringstream all_cores;
    run_batch(batch.lines, "bench", BatchStart{}, std::max(1u, std::thread::hardware_concurrency()), all_cores);
    std::istringstream results(all_cores.str());
    std::string result;
    for (std::size_t i = 0; i < batch.lines.size() && std::getline(results, result); ++i) {
      std::ostringstream alone;
      run_batch({batch.lines[i]}, "bench", BatchStart{}, 1, alone);
      std::string expected = alone.str();
      expected.pop_back();  // the line feed
      expected.replace(0, std::string_view("{\"index\":0").size(), "{\"index\":" + std::to_string(i));
      differing += result != expected;
    }
  }
  state.counters["plans"] = static_cast<double>(batch.lines.size());
  state.counters["differing"] = static_cast<double>(differing);
  if (differing != 0) state.SkipWithError("a plan calculated in the batch differs from the plan alone");
}

void batch_reference(benchmark::State& state) { run_batch_on(state, reference_batch()); }
void batch_generated(benchmark::State& state) { run_batch_on(state, generated_batch()); }

BENCHMARK(batch_reference)->ArgName("jobs")->Apply(jobs_up_to_all_cores)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(batch_generated)->ArgName("jobs")->Apply(jobs_up_to_all_cores)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(batch_generated_same_as_alone)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brennic::bench
