#include "contingency/parallel_tasks.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace brennic {

int hardware_workers() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

void run_tasks(std::size_t count, int workers, const std::function<void(std::size_t index)>& task) {
  const int used = static_cast<int>(std::clamp<std::size_t>(count, 1, static_cast<std::size_t>(std::max(workers, 1))));
  std::atomic<std::size_t> next{0};
  std::vector<std::exception_ptr> failures(static_cast<std::size_t>(used));
  const auto work = [&](int worker) {
    try {
      for (std::size_t index = next++; index < count; index = next++) task(index);
    } catch (...) {
      failures[static_cast<std::size_t>(worker)] = std::current_exception();
      next = count;  // the others stop after their current task
    }
  };
  std::vector<std::thread> threads;
  threads.reserve(static_cast<std::size_t>(used - 1));
  for (int worker = 1; worker < used; ++worker) {
    try {
      threads.emplace_back(work, worker);
    } catch (const std::system_error&) {
      break;
    }
  }
  work(0);
  for (std::thread& thread : threads) thread.join();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace brennic
