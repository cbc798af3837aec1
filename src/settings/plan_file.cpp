#include "settings/plan_file.h"

#include <cerrno>

#include <sys/stat.h>

#include "settings/pending_file.h"
#include "settings/posix_io.h"
#include "settings/write_target.h"

namespace brennic {

PlanDocumentRead read_plan_file(const std::string& path) {
  PlanDocumentRead read;
  std::string problem;
  struct stat info {};
  // A special file is never opened: opening some devices does something.
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    problem = path + " is " + file_kind(info.st_mode) + ", not a regular file";
  }
  std::optional<std::string> text;
  if (problem.empty()) text = read_file_bytes(path, kPlanFileLimit, problem);
  if (!text && problem.empty()) problem = path + ": there is no such file";
  if (!problem.empty()) {
    read.problems.push_back(problem);
    return read;
  }
  return read_plan_document(*text, {path, 1});
}

std::string write_plan_file(const std::string& path, const PlanDocument& document) {
  std::string problem;
  const std::string target = write_target(path, problem);
  if (!problem.empty()) return problem;
  return replace_file(target, plan_document_text(document));
}

}  // namespace brennic
