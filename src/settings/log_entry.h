#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brennic {

// One dive-log line: "SI: <minutes>  Profile: (<level>) ...  Deco: <gas> ...\n",
// every line taken whole in list order.
std::string format_log_entry(std::int32_t surface_interval, const std::vector<std::string>& level_lines,
                             const std::vector<std::string>& deco_lines);

}  // namespace brennic
