#include "settings/pending_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/posix_io.h"

namespace brennic {
namespace {

constexpr int kNameAttempts = 100;

std::string name_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// ".<name>.<six random letters>" beside the file.
std::string temporary_name(const std::string& path) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::string suffix(6, 'x');
  for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
  return folder_of(path) + "/." + name_of(path) + "." + suffix;
}

// The permission bits of the file being replaced, when there is one.
bool existing_mode(const std::string& path, mode_t& mode) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  mode = info.st_mode & 07777;
  return true;
}

int create_exclusive(const std::string& path, std::string& temporary) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporary = temporary_name(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::string system_problem(const std::string& what) { return what + ": " + std::strerror(errno); }

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : path_(std::move(other.path_)), temporary_(std::move(other.temporary_)) {
  other.temporary_.clear();
}

PendingFile& PendingFile::operator=(PendingFile&& other) noexcept {
  if (this != &other) {
    discard();
    path_ = std::move(other.path_);
    temporary_ = std::move(other.temporary_);
    other.temporary_.clear();
  }
  return *this;
}

PendingFile::~PendingFile() { discard(); }

void PendingFile::discard() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

PendingFile PendingFile::prepare(const std::string& path, std::string_view bytes, std::string& problem) {
  problem.clear();
  PendingFile pending;
  pending.path_ = path;
  const int fd = create_exclusive(path, pending.temporary_);
  if (fd < 0) {
    pending.temporary_.clear();
    problem = system_problem("cannot create a new file in " + folder_of(path));
    return pending;
  }
  mode_t mode = 0;
  if (!write_all(fd, bytes)) {
    problem = system_problem("cannot write " + path);
  } else if (existing_mode(path, mode) && ::fchmod(fd, mode) != 0) {
    problem = system_problem("cannot keep the permissions of " + path);
  } else if (::fsync(fd) != 0) {
    problem = system_problem("cannot flush " + path + " to disk");
  }
  if (::close(fd) != 0 && problem.empty()) problem = system_problem("cannot write " + path);
  if (!problem.empty()) pending.discard();
  return pending;
}

std::string PendingFile::commit() {
  if (temporary_.empty()) return "nothing was prepared for " + path_;
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
    const std::string problem = system_problem("cannot put the new " + path_ + " in place");
    discard();
    return problem;
  }
  temporary_.clear();
  return {};
}

std::string sync_folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return system_problem("cannot open the folder " + folder);
  std::string problem;
  if (::fsync(fd) != 0) problem = system_problem("cannot flush the folder " + folder + " to disk");
  ::close(fd);
  return problem;
}

std::string replace_file(const std::string& path, std::string_view bytes) {
  std::string problem;
  PendingFile pending = PendingFile::prepare(path, bytes, problem);
  if (!problem.empty()) return problem;
  problem = pending.commit();
  if (!problem.empty()) return problem;
  return sync_folder(folder_of(path));
}

}  // namespace brennic
