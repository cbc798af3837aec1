#include "settings/log_append.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/pending_file.h"
#include "settings/posix_io.h"

namespace brennic {
namespace {

constexpr std::string_view kLineFeed{"\n\0", 2};

// Drops a stray last byte and ends an unfinished last line; the size the
// log has afterwards, or -1 with `result.problem` set.
off_t realign(int fd, off_t size, const std::string& path, LogAppend& result, std::string& prefix) {
  if (size % 2 != 0) {
    if (::ftruncate(fd, size - 1) != 0) {
      result.problem = system_problem("cannot realign " + path);
      return -1;
    }
    --size;
    result.dropped_stray_byte = true;
  }
  if (size >= 2) {
    char last[2] = {};
    if (::pread(fd, last, 2, size - 2) != 2) {
      result.problem = system_problem("cannot read the end of " + path);
      return -1;
    }
    if (std::string_view(last, 2) != kLineFeed) {
      prefix = kLineFeed;
      result.ended_last_line = true;
    }
  }
  return size;
}

}  // namespace

LogAppend append_log_line(const std::string& path, std::string_view utf16_line) {
  LogAppend result;
  struct stat info {};
  const bool existed = ::stat(path.c_str(), &info) == 0;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) {
    result.problem = system_problem("cannot open " + path);
    return result;
  }
  std::string prefix;
  off_t size = -1;
  if (::fstat(fd, &info) != 0) {
    result.problem = system_problem("cannot look at " + path);
  } else if (!S_ISREG(info.st_mode)) {
    result.problem = path + " is " + file_kind(info.st_mode) + ", not a regular file";
  } else {
    size = realign(fd, info.st_size, path, result, prefix);
  }
  if (size >= 0) {
    const std::string line = prefix + std::string(utf16_line);
    if (!write_all(fd, line)) {
      result.problem = system_problem("cannot write to " + path);
    } else if (::fsync(fd) != 0) {
      result.problem = system_problem("cannot flush " + path + " to disk");
    }
    if (!result.problem.empty() && ::ftruncate(fd, size) != 0) {
      result.problem += "; cutting off the partial line failed too";
    }
  }
  if (::close(fd) != 0 && result.problem.empty()) result.problem = system_problem("cannot write to " + path);
  if (result.problem.empty() && !existed) result.problem = sync_folder(folder_of(path));
  return result;
}

}  // namespace brennic
