#include "settings/snapshot_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace brennic {

namespace {

// Writes all bytes, resuming after interruptions; false on any shortfall.
bool write_all(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

std::size_t read_up_to(int fd, char* bytes, std::size_t size) {
  std::size_t delivered = 0;
  while (delivered < size) {
    const ssize_t got = ::read(fd, bytes + delivered, size - delivered);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    delivered += static_cast<std::size_t>(got);
  }
  return delivered;
}

}  // namespace

void read_snapshot_file(const std::string& path, TissueSnapshot& snapshot) {
  std::array<char, kTissueSnapshotSize> bytes{};
  std::size_t delivered = 0;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    delivered = read_up_to(fd, bytes.data(), bytes.size());
    ::close(fd);
  }
  if (delivered > 0) std::memcpy(&snapshot, bytes.data(), delivered);
  if (delivered < kTissueSnapshotSize) snapshot.flags = 0;
}

bool write_snapshot_file(const std::string& path, const TissueSnapshot& snapshot) {
  const std::string temporary = path + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = write_all(fd, reinterpret_cast<const char*>(&snapshot), kTissueSnapshotSize) &&
                       ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (written && closed && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
}

}  // namespace brennic
