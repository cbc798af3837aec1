#include "slate/export_file.h"

#include <string_view>

#include "settings/pending_file.h"
#include "settings/write_target.h"

namespace brennic {

std::string write_export(const std::string& path, const QByteArray& bytes) {
  std::string problem;
  const std::string target = write_target(path, problem);
  if (!problem.empty()) return problem;
  return replace_file(target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace brennic
