#pragma once

#include <string>

#include <QByteArray>

namespace brennic {

// Writes an exported file whole: to `path`, or the regular file its links
// lead to, through a temporary file renamed into place, so that a failed
// export leaves the previous file as it was. A folder, device, FIFO or
// socket is refused. Empty on success; otherwise what failed.
std::string write_export(const std::string& path, const QByteArray& bytes);

}  // namespace brennic
