#pragma once

#include <string>
#include <vector>

namespace brennic {

// The dive log's lines in file order, each whole; a last piece without its
// line feed is an unfinished entry and is left out.
std::vector<std::string> log_lines(const std::string& log);

}  // namespace brennic
