#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "settings/data_folder_lock.h"
#include "support/temp_home.h"

namespace brennic {
namespace {

using namespace std::chrono_literals;

class DataFolderLockTest : public testing::TempHome {
 protected:
  std::string folder() const { return path(QString()).toStdString(); }
};

TEST_F(DataFolderLockTest, ASecondWriterWaitsAndIsToldWhyItGaveUp) {
  std::string problem;
  const DataFolderLock first(folder(), 10ms, problem);
  ASSERT_TRUE(first.held()) << problem;
  const auto start = std::chrono::steady_clock::now();
  const DataFolderLock second(folder(), 300ms, problem);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
  EXPECT_FALSE(second.held());
  EXPECT_EQ(problem, "another Brennic program kept " + folder() + " locked for more than 0.3 seconds (lock file " +
                         folder() + "/brennic.lock)");
}

TEST_F(DataFolderLockTest, AWaitingWriterGetsTheLockOnceItIsLetGo) {
  std::string problem;
  auto first = std::make_unique<DataFolderLock>(folder(), 10ms, problem);
  ASSERT_TRUE(first->held());
  std::thread release([&first] {
    std::this_thread::sleep_for(100ms);
    first.reset();
  });
  std::string waited;
  const DataFolderLock second(folder(), 5s, waited);
  release.join();
  EXPECT_TRUE(second.held()) << waited;
  EXPECT_EQ(waited, "");
}

// The kernel lets go of the lock of a program that was killed mid-save.
TEST_F(DataFolderLockTest, AKilledHolderLeavesNoLockBehind) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    std::string problem;
    const DataFolderLock lock(folder(), 1s, problem);
    const char held = lock.held() ? 'y' : 'n';
    (void)!::write(ready[1], &held, 1);
    ::pause();
    ::_exit(0);
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ASSERT_EQ(held, 'y');
  std::string problem;
  EXPECT_FALSE(DataFolderLock(folder(), 50ms, problem).held());
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_TRUE(DataFolderLock(folder(), 50ms, problem).held()) << problem;
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST_F(DataFolderLockTest, AFolderThatIsNotThereIsReported) {
  std::string problem;
  EXPECT_FALSE(DataFolderLock(folder() + "/missing", 50ms, problem).held());
  EXPECT_EQ(problem, "cannot open the lock file " + folder() + "/missing/brennic.lock: No such file or directory");
}

}  // namespace
}  // namespace brennic
