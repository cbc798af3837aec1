#pragma once

#include <chrono>
#include <string>

namespace brennic {

// How long a save waits for another save to the same data folder.
inline constexpr std::chrono::milliseconds kLockTimeout{5000};
inline constexpr char kLockFileName[] = "brennic.lock";

// Held while one writer changes the stored state (tissue file, settings,
// log): an exclusive lock on "brennic.lock" in the data folder, taken by
// every writer of every Brennic process, released when the object goes (or
// the process ends). Readers need none: every file is replaced whole.
class DataFolderLock {
 public:
  // Waits up to `timeout` for the lock. `problem` is empty once it is held.
  DataFolderLock(const std::string& folder, std::chrono::milliseconds timeout, std::string& problem);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace brennic
