#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brennic {

// Appends the dive's line (format_log_entry) to "vpm_log.uni" as UTF-16LE
// without a byte-order mark; failures are silent.
void append_log_entry(std::int32_t surface_interval, const std::vector<std::string>& level_lines,
                      const std::vector<std::string>& deco_lines);

// The whole log as text; empty when there is none. An odd last byte is dropped.
std::string read_log();

}  // namespace brennic
