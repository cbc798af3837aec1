#include "settings/write_target.h"

#include <cerrno>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "settings/pending_file.h"
#include "settings/posix_io.h"

namespace brennic {
namespace {

constexpr int kMaxLinks = 40;

std::string link_destination(const std::string& link, std::string& problem) {
  std::vector<char> buffer(4096);
  const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) {
    problem = system_problem("cannot follow the link " + link);
    return {};
  }
  std::string destination(buffer.data(), static_cast<std::size_t>(length));
  if (destination.front() == '/') return destination;
  return folder_of(link) + "/" + destination;
}

}  // namespace

std::string write_target(const std::string& path, std::string& problem) {
  problem.clear();
  std::string current = path;
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0) {
      if (errno == ENOENT) return current;
      problem = system_problem("cannot look at " + current);
      return {};
    }
    if (S_ISREG(info.st_mode)) return current;
    if (!S_ISLNK(info.st_mode)) {
      problem = current + " is " + file_kind(info.st_mode) + ", not a regular file";
      return {};
    }
    current = link_destination(current, problem);
    if (!problem.empty()) return {};
  }
  problem = path + " leads through more than 40 symbolic links";
  return {};
}

}  // namespace brennic
