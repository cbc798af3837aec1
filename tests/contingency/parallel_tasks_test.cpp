#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "contingency/parallel_tasks.h"

namespace brennic {
namespace {

TEST(ParallelTasks, EveryTaskRunsOnceAndNoWorkerTwiceAtATime) {
  for (int workers : {0, 1, 3, 8}) {
    constexpr std::size_t kCount = 200;
    std::vector<std::atomic<int>> runs(kCount);
    std::vector<std::atomic<bool>> busy(8);
    std::atomic<bool> overlap{false};
    std::atomic<int> highest_worker{-1};
    run_tasks(kCount, workers, [&](int worker, std::size_t index) {
      if (busy[static_cast<std::size_t>(worker)].exchange(true)) overlap = true;
      int seen = highest_worker.load();
      while (worker > seen && !highest_worker.compare_exchange_weak(seen, worker)) {
      }
      ++runs[index];
      busy[static_cast<std::size_t>(worker)] = false;
    });
    for (std::size_t i = 0; i < kCount; ++i) EXPECT_EQ(runs[i].load(), 1) << "task " << i << ", " << workers << " workers";
    EXPECT_FALSE(overlap.load());
    EXPECT_LT(highest_worker.load(), std::max(workers, 1));
  }
}

TEST(ParallelTasks, NothingToDoRunsNothing) {
  int calls = 0;
  run_tasks(0, 4, [&](int, std::size_t) { ++calls; });
  EXPECT_EQ(calls, 0);
}

TEST(ParallelTasks, AFailedTaskIsReportedOnceEveryThreadIsDone) {
  std::atomic<int> finished{0};
  EXPECT_THROW(run_tasks(50, 4,
                         [&](int, std::size_t index) {
                           if (index == 7) throw std::runtime_error("task 7");
                           ++finished;
                         }),
               std::runtime_error);
  EXPECT_LE(finished.load(), 49);
}

}  // namespace
}  // namespace brennic
