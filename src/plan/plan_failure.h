#pragma once

#include <string>

#include "plan/plan_builder.h"
#include "plan/plan_messages.h"

namespace brennic {

// Puts the refusal text into `failure`; returns false for `return refuse(...)`.
inline bool refuse(PlanFailure& failure, std::string text) {
  failure.caption = "ERROR";
  failure.text = std::move(text);
  return false;
}

}  // namespace brennic
