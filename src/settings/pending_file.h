#pragma once

#include <string>
#include <string_view>

namespace brennic {

// The new content of a file, written whole to a temporary file of its own
// beside the file (created exclusively, never an existing name) and flushed
// to disk, waiting to take the file's place. A pending file that is never
// committed is removed, so the file keeps its previous content.
class PendingFile {
 public:
  PendingFile() = default;
  PendingFile(PendingFile&& other) noexcept;
  PendingFile& operator=(PendingFile&& other) noexcept;
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile();

  // Writes `bytes` for the file at `path`. On success `problem` stays empty;
  // otherwise it says what failed and nothing is left behind. A file being
  // replaced passes its permission bits on; a new one gets 0644 less umask.
  static PendingFile prepare(const std::string& path, std::string_view bytes, std::string& problem);

  // Renames the temporary file over the file: empty, or what failed (the
  // file then keeps its previous content).
  std::string commit();

  bool ready() const { return !temporary_.empty(); }
  const std::string& path() const { return path_; }

 private:
  void discard();

  std::string path_;
  std::string temporary_;
};

// The folder part of a path ("." for a bare file name).
std::string folder_of(const std::string& path);

// Flushes a folder's entries (renames, new files) to disk: empty, or what failed.
std::string sync_folder(const std::string& folder);

// Replaces the file at `path` with `bytes`: prepare, commit, sync the folder.
// Empty on success; otherwise what failed, the previous file left whole.
std::string replace_file(const std::string& path, std::string_view bytes);

// "what: strerror(errno)" for the error of the last call.
std::string system_problem(const std::string& what);

}  // namespace brennic
