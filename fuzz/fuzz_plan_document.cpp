// The plan-document reader on any bytes: it never fails but with problems
// that name their place, and what it reads writes back to a document that
// reads as the same plan.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "plan/plan_document.h"
#include "settings_block/planner_settings.h"

namespace brennic::fuzz {
namespace {

void check(std::string_view text) {
  const PlanDocumentRead read = read_plan_document(text, {"fuzz.json", 1});
  require(read.document.has_value() != !read.problems.empty(), "a document or its problems, never both");
  for (const std::string& problem : read.problems) {
    require(problem.starts_with("fuzz.json:"), "a problem names the document");
  }
  if (!read.document) return;
  const std::string written = plan_document_text(*read.document);
  const PlanDocumentRead again = read_plan_document(written, {"written.json", 1});
  require(again.document.has_value(), "what was read writes back to a document that reads");
  require(plan_document_text(*again.document) == written, "a document written twice is the same text");
  require(to_block(again.document->settings) == to_block(read.document->settings), "the settings read back");
  require(plan_document_line(*again.document).find('\n') == std::string::npos, "a batch line is one line");
}

}  // namespace
}  // namespace brennic::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  brennic::fuzz::check(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
