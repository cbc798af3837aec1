#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace brennic {

// The plan files opened or saved last, newest first, kept under
// "plan_files/recent" beside the stored settings.
inline constexpr std::size_t kRecentPlansKept = 8;

std::vector<std::string> load_recent_plans();

// Empty on success; otherwise what failed (the stored list is as it was).
std::string save_recent_plans(const std::vector<std::string>& paths);

// `paths` with `path` first, once, and at most kRecentPlansKept in all.
std::vector<std::string> with_recent_plan(std::vector<std::string> paths, const std::string& path);

}  // namespace brennic
