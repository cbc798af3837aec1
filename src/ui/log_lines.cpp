#include "ui/log_lines.h"

namespace brennic {

std::vector<std::string> log_lines(const std::string& log) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  for (auto end = log.find('\n'); end != std::string::npos; end = log.find('\n', start)) {
    lines.push_back(log.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace brennic
