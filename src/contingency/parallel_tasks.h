#pragma once

#include <cstddef>
#include <functional>

namespace brennic {

// Hardware threads available, at least 1.
int hardware_workers();

// Runs task(index) for every index below `count` on up to `workers`
// threads at once, the calling thread among them. Which thread takes which
// index varies; each index is run exactly once. When no further thread can
// be started the ones there are do the work. An exception thrown by a task
// is thrown again here once every thread has finished.
void run_tasks(std::size_t count, int workers, const std::function<void(std::size_t index)>& task);

}  // namespace brennic
