#include "app/status_text.h"

namespace brennic {

std::string status_text(const PlannerSettings& settings, const ModelChoice& model) {
  return model_label(settings, model);
}

}  // namespace brennic
