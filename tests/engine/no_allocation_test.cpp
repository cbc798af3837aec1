#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/deco_engine.h"
#include "plan/plan_builder.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Every allocation of this test program is counted.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  allocations.fetch_add(1);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace brennic {
namespace {

struct Case {
  const char* name;
  std::vector<std::string> levels;
  std::vector<std::string> decos;
  int min_stop_index;
};

class NoAllocation : public ::testing::TestWithParam<Case> {};

// The engine is built once and then plans many dives: a calculation itself
// allocates nothing, whatever the plan.
TEST_P(NoAllocation, CalculateAllocatesNothing) {
  PlannerSettings settings;
  settings.min_stop_index = GetParam().min_stop_index;
  PlanPage page;
  page.level_lines = GetParam().levels;
  page.deco_lines = GetParam().decos;
  auto plan = std::make_unique<DivePlan>();
  TissueSnapshot in{}, out{};
  PlanFailure failure;
  ASSERT_TRUE(build_plan(*plan, page, settings, RateLines{}, {&in, &out}, failure)) << failure.text;
  auto engine = std::make_unique<DecoEngine>();
  engine->apply_settings(settings);

  const long before = allocations.load();
  ASSERT_TRUE(engine->calculate(*plan)) << engine->message;
  ASSERT_TRUE(engine->calculate(*plan));
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_GT(engine->row_count, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Plans, NoAllocation,
    ::testing::Values(Case{"trimix", {"150, 20, 18/35"}, {"50", "100"}, 0},
                      Case{"one_second_stops", {"300, 25, 10/70"}, {"21/35", "50", "100"}, 3},
                      Case{"multilevel", {"200, 20, 15/50", "100, 10, 15/50"}, {"50"}, 1}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

}  // namespace
}  // namespace brennic
