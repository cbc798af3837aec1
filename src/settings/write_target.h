#pragma once

#include <string>

namespace brennic {

// The file a write to `path` replaces: `path` itself, or the file its
// symbolic links lead to (a link is written through, never replaced). A
// name not yet taken is a new file. Empty, with `problem` set, when the
// target is anything but a regular file (a folder, device, FIFO or socket)
// or the links go round in circles.
std::string write_target(const std::string& path, std::string& problem);

}  // namespace brennic
