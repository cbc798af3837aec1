#include "app/report_box.h"

#include "results/dive_report.h"

namespace brennic {

MessageBoxText report_box(const Schedule& schedule, const std::vector<PlanWarning>& warnings) {
  MessageBoxText box{report_text(schedule), "Report", MessageIcon::information};
  if (!warnings.empty()) {
    box.text += "\n\n" + warnings_text(warnings);
    box.text.pop_back();  // the box ends with its last line
    box.icon = MessageIcon::warning;
  }
  return box;
}

}  // namespace brennic
