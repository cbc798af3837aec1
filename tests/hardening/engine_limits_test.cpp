#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/deco_engine.h"
#include "engine/engine_limits.h"
#include "plan/plan_builder.h"

namespace brennic {
namespace {

// A plan far outside any dive: the calculation must end with a message
// instead of a schedule of wrong numbers or a run without end.
struct Extreme {
  const char* name;
  std::vector<std::string> levels;
  std::vector<std::string> ascent_lines;
  std::vector<std::string> descent_lines;
  double stop_step;
  const char* message;
};

void PrintTo(const Extreme& plan, std::ostream* out) { *out << plan.name; }

struct Outcome {
  bool built = false;
  bool calculated = false;
  std::string message;
};

Outcome calculate(const Extreme& plan) {
  PlannerSettings settings;
  settings.stop_step = plan.stop_step;
  settings.last_stop_oc = plan.stop_step;
  RateLines rates;
  if (!plan.ascent_lines.empty()) rates.ascent_lines = plan.ascent_lines;
  if (!plan.descent_lines.empty()) rates.descent_lines = plan.descent_lines;
  PlanPage page;
  page.level_lines = plan.levels;
  auto engine = std::make_unique<DecoEngine>();
  auto dive = std::make_unique<DivePlan>();
  TissueSnapshot tissue_in{};
  TissueSnapshot tissue_out{};
  PlanFailure failure;
  engine->apply_settings(settings);
  Outcome outcome;
  outcome.built = build_plan(*dive, page, settings, rates, {&tissue_in, &tissue_out}, failure);
  if (!outcome.built) {
    outcome.message = failure.text;
    return outcome;
  }
  outcome.calculated = engine->calculate(*dive);
  outcome.message = engine->message;
  return outcome;
}

const std::string k309Digits(309, '9');  // about 1e309: read as the largest double
const std::string kTiny = "0." + std::string(299, '0') + "1";  // 1e-300

class EngineLimits : public ::testing::TestWithParam<Extreme> {};

TEST_P(EngineLimits, EndsWithItsMessage) {
  const Outcome outcome = calculate(GetParam());
  ASSERT_TRUE(outcome.built) << outcome.message;
  EXPECT_FALSE(outcome.calculated);
  EXPECT_EQ(outcome.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    FarBeyondAnyDive, EngineLimits,
    ::testing::Values(
        // The final ascent from 1e18 used to step down 10 at a time forever.
        Extreme{"AscentFrom1e18", {"1000000000000000000, 000, 21"}, {}, {}, 10.0, kTooDeepMessage},
        Extreme{"Depth1e308", {k309Digits + ", 20, 21"}, {}, {}, 10.0, kTooDeepMessage},
        Extreme{"StopSize005At10000ft", {"10000, 30, 10/80"}, {"500-0, 1000"}, {"0-500, 1000"}, 0.05,
                kTooDeepMessage},
        // 80000 stops of 0.05 from a first stop near 4000.
        Extreme{"StopSize005At4900ft", {"4900, 30, 10/80"}, {"500-0, 1000"}, {"0-500, 1000"}, 0.05,
                kTooManyStopsMessage},
        // At such rates the loading equations lose all precision.
        Extreme{"AscentRate1e29", {"300, 30, 21"}, {"500-0, 1" + std::string(29, '0')}, {}, 10.0,
                kRateTooHighMessage},
        Extreme{"DescentRate1001", {"300, 30, 21"}, {}, {"0-500, 1001"}, 10.0, kRateTooHighMessage},
        // Run times beyond what the rows can show to the second.
        Extreme{"AscentRate1eMinus300", {"100, 20, 21"}, {"500-0, " + kTiny}, {}, 10.0, kTooLongMessage},
        Extreme{"LevelTime1e16", {"100, 10000000000000000, 21"}, {}, {}, 10.0, kTooLongMessage},
        Extreme{"LevelTime1e308", {"100, " + k309Digits + ", 21"}, {}, {}, 10.0, kTooLongMessage},
        // Two such levels end at an infinite run time.
        Extreme{"LevelTimesSumToInfinity", {"100, " + k309Digits + ", 21", "100, " + k309Digits + ", 21"}, {},
                {}, 10.0, kTooLongMessage},
        // Levels and travel fit, the decompression then runs past the limit.
        Extreme{"DecoPast100000Minutes", {"300, 99900, 21"}, {}, {}, 10.0, kTooLongMessage}),
    [](const ::testing::TestParamInfo<Extreme>& test) { return std::string(test.param.name); });

TEST(EngineLimitsEdge, LimitsThemselvesAreCalculated) {
  // A rate of exactly 1000 per minute, and 20 levels of 5000 minutes.
  const Outcome fast = calculate({"Rate1000", {"150, 20, 18/35"}, {"500-0, 1000"}, {"0-500, 1000"}, 10.0, ""});
  EXPECT_TRUE(fast.calculated) << fast.message;
  const Outcome long_levels =
      calculate({"LongLevels", std::vector<std::string>(19, "30, 5000, 21"), {}, {}, 10.0, ""});
  EXPECT_TRUE(long_levels.calculated) << long_levels.message;
}

}  // namespace
}  // namespace brennic
