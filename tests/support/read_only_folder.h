#pragma once

#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace brennic::testing {

// Makes a folder read-only for this process while the object lives. An
// ordinary user gets the folder's write bits taken away. Root ignores them,
// so the process then acts as "nobody" instead, the folder opened to others
// for reading and searching: it can read the files but change nothing.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::string& folder) : folder_(folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return;
    mode_ = info.st_mode & 07777;
    as_nobody_ = ::geteuid() == 0;
    const mode_t read_only = as_nobody_ ? 0755 : 0555;
    if (::chmod(folder.c_str(), read_only) != 0) return;
    active_ = !as_nobody_ || ::seteuid(kNobody) == 0;
  }
  ~ReadOnlyFolder() {
    if (active_ && as_nobody_) (void)!::seteuid(0);
    ::chmod(folder_.c_str(), mode_);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  bool active() const { return active_; }

 private:
  static constexpr uid_t kNobody = 65534;
  std::string folder_;
  mode_t mode_ = 0700;
  bool as_nobody_ = false;
  bool active_ = false;
};

}  // namespace brennic::testing
