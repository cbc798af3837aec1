#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "results/dive_report.h"
#include "results/plan_warnings.h"
#include "support/plan_calculation.h"

namespace brennic {
namespace {

using testing::calculate_lines;
using testing::CalculatedPlan;
using testing::PlanLines;

PlanLines open_circuit(std::vector<std::string> levels, std::vector<std::string> decos = {}) {
  return testing::in_metres(testing::open_circuit_lines(std::move(levels), std::move(decos)));
}

PlanLines closed_circuit(std::vector<std::string> levels, std::vector<std::string> decos = {}) {
  return testing::in_metres(testing::closed_circuit_lines(std::move(levels), std::move(decos)));
}

struct Warned {
  CalculatedPlan dive;
  std::vector<PlanWarning> warnings;
};

Warned warned(const PlanLines& lines, const WarningLimits& limits = {}) {
  Warned result{calculate_lines(lines), {}};
  EXPECT_TRUE(result.dive.ok()) << result.dive.message();
  if (result.dive.ok()) {
    result.warnings = plan_warnings(result.dive.schedule(), result.dive.plan(), lines.settings, limits);
  }
  return result;
}

const PlanWarning* find_kind(const std::vector<PlanWarning>& warnings, WarningKind kind) {
  const auto it = std::find_if(warnings.begin(), warnings.end(), [kind](const PlanWarning& w) { return w.kind == kind; });
  return it == warnings.end() ? nullptr : &*it;
}

std::string all_texts(const std::vector<PlanWarning>& warnings) {
  std::string texts;
  for (const PlanWarning& w : warnings) texts += std::string(warning_kind_name(w.kind)) + ": " + w.text + "\n";
  return texts;
}

PlanLines with_narcotic_oxygen(PlanLines lines) {
  lines.settings.narcotic_o2 = 1;
  return lines;
}

PlanLines at_elevation(PlanLines lines, int metres) {
  lines.settings.dive_elevation = metres;
  lines.settings.average_elevation = metres;  // acclimatised
  return lines;
}

// One kind per row of the table: a small plan that gives it, at the level
// expected with the value and limit as the schedule shows them, and its
// neighbour just on the right side of the line, which does not.
// The value is the one the report shows.
constexpr double kAsReported = -1.0;

double reported_value(const Schedule& schedule, const std::string& line) {
  const std::string report = report_text(schedule);
  const std::size_t at = report.find(line);
  EXPECT_NE(at, std::string::npos) << report;
  return at == std::string::npos ? -1.0 : std::stod(report.substr(at + line.size()));
}

struct KindCase {
  const char* name;
  WarningKind kind;
  WarningLevel level;
  PlanLines triggers;
  PlanLines neighbour;
  double value;
  double limit;
};

std::vector<KindCase> kind_cases() {
  return {
      {"bottom_ppo2", WarningKind::bottom_ppo2, WarningLevel::warning, open_circuit({"38, 20, 32"}),
       open_circuit({"33, 20, 32"}), 1.53, 1.4},
      {"ppo2_high", WarningKind::ppo2_high, WarningLevel::danger, open_circuit({"45, 20, 32"}),
       open_circuit({"40, 20, 32"}), 1.75, 1.6},
      {"ppo2_low_from_the_surface", WarningKind::ppo2_low, WarningLevel::danger, open_circuit({"60, 20, 15/50"}),
       open_circuit({"60, 20, 16/50"}), 0.15, 0.16},
      {"ppo2_low_at_elevation", WarningKind::ppo2_low, WarningLevel::danger,
       at_elevation(open_circuit({"40, 20, 17/30"}), 3000), open_circuit({"40, 20, 17/30"}), 0.12, 0.16},
      {"deco_gas_too_deep", WarningKind::deco_gas_depth, WarningLevel::danger,
       open_circuit({"60, 25, 18/45"}, {"50 40m"}), open_circuit({"60, 25, 18/45"}, {"50"}), 2.48, 1.6},
      {"deco_gas_past_its_limit", WarningKind::deco_gas_depth, WarningLevel::warning,
       open_circuit({"60, 25, 18/45"}, {"32 38m"}), open_circuit({"60, 25, 18/45"}, {"32 36m"}), 1.53, 1.5},
      {"bail_out_gas_too_deep", WarningKind::deco_gas_depth, WarningLevel::danger,
       closed_circuit({"60, 25, 18/45, 1.30"}, {"50 40m"}), closed_circuit({"60, 25, 18/45, 1.30"}, {"50"}), 2.48,
       1.6},
      {"end", WarningKind::end, WarningLevel::warning, open_circuit({"40, 20, 21"}),
       open_circuit({"30, 20, 21"}), 40, 30},
      {"end_with_narcotic_oxygen", WarningKind::end, WarningLevel::warning,
       with_narcotic_oxygen(open_circuit({"50, 20, 21/30"})), open_circuit({"50, 20, 21/30"}), 31, 30},
      {"gas_density", WarningKind::gas_density, WarningLevel::warning, open_circuit({"35, 20, 21"}),
       open_circuit({"30, 20, 21"}), 5.8, 5.2},
      {"gas_density_danger", WarningKind::gas_density, WarningLevel::danger, open_circuit({"40, 20, 21"}),
       open_circuit({"60, 20, 18/45"}), 6.4, 6.2},
      {"cns", WarningKind::cns, WarningLevel::warning, open_circuit({"20, 100, 50"}),
       open_circuit({"20, 80, 50"}), kAsReported, 80},
      {"cns_danger", WarningKind::cns, WarningLevel::danger, open_circuit({"20, 130, 50"}),
       open_circuit({"20, 100, 50"}), kAsReported, 100},
      {"otu", WarningKind::otu, WarningLevel::warning, open_circuit({"20, 200, 50"}),
       open_circuit({"20, 150, 50"}), kAsReported, 300},
      {"setpoint_high", WarningKind::setpoint_high, WarningLevel::danger, closed_circuit({"40, 25, 21/35, 1.70"}),
       closed_circuit({"40, 25, 21/35, 1.60"}), 1.7, 1.6},
      {"setpoint_below_the_diluent", WarningKind::setpoint_unreachable, WarningLevel::danger,
       closed_circuit({"60, 25, 18/45, 0.10"}), closed_circuit({"60, 25, 18/45, 1.30"}), 0.1, 1.27},
      {"setpoint_above_the_ambient_pressure", WarningKind::setpoint_unreachable, WarningLevel::danger,
       closed_circuit({"3, 30, 21, 1.60"}), closed_circuit({"6, 30, 21, 1.60"}), 1.6, 1.31},
  };
}

class EachKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(EachKind, TriggeredByItsPlanAndNotByTheNeighbour) {
  const KindCase& c = GetParam();
  const Warned triggered = warned(c.triggers);
  const PlanWarning* warning = find_kind(triggered.warnings, c.kind);
  ASSERT_NE(warning, nullptr) << all_texts(triggered.warnings);
  EXPECT_EQ(warning->level, c.level) << warning->text;
  double value = c.value;
  if (value == kAsReported) {
    value = reported_value(triggered.dive.schedule(), c.kind == WarningKind::cns ? "CNS after dive: " : "OTU's this dive: ");
  }
  EXPECT_DOUBLE_EQ(warning->value, value) << warning->text;
  EXPECT_DOUBLE_EQ(warning->limit, c.limit) << warning->text;
  EXPECT_FALSE(warning->text.empty());
  if (warning->row >= 0) {
    EXPECT_LT(warning->row, static_cast<int>(triggered.dive.schedule().rows.size()));
  }
  const Warned neighbour = warned(c.neighbour);
  const PlanWarning* none = find_kind(neighbour.warnings, c.kind);
  EXPECT_TRUE(none == nullptr || none->level != c.level) << all_texts(neighbour.warnings);
}

INSTANTIATE_TEST_SUITE_P(PlanWarnings, EachKind, ::testing::ValuesIn(kind_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// 150 ft for 20 minutes on 18/35 with 50 % and oxygen, default settings:
// oxygen at its maximum depth shows 1.60, which is the limit, not past it.
TEST(PlanWarnings, TheStandardPlanCarriesNone) {
  const Warned standard = warned(testing::open_circuit_lines({"150, 20, 18/35"}, {"50", "100"}));
  const auto& rows = standard.dive.schedule().rows;
  ASSERT_TRUE(std::any_of(rows.begin(), rows.end(), [](const ScheduleRow& r) {
    return r.f_o2 == 1.0 && r.gas_values_shown && r.ppo2 > 1.59;
  }));
  EXPECT_TRUE(standard.warnings.empty()) << all_texts(standard.warnings);
}

TEST(PlanWarnings, OxygenAtItsConfiguredMaximumDepthInMetres) {
  const Warned dive = warned(open_circuit({"45, 20, 21/35"}, {"50", "100"}));
  EXPECT_EQ(find_kind(dive.warnings, WarningKind::ppo2_high), nullptr) << all_texts(dive.warnings);
  EXPECT_EQ(find_kind(dive.warnings, WarningKind::deco_gas_depth), nullptr) << all_texts(dive.warnings);
}

// 200 m on 18/45: one danger for the ppO2 above 1.60, at its worst row
// (the level), spanning every neighbouring row above it.
TEST(PlanWarnings, NeighbouringRowsGiveOneWarningAtTheWorstRow) {
  const Warned deep = warned(open_circuit({"200, 25, 18/45"}));
  const auto& rows = deep.dive.schedule().rows;
  const auto high = std::count_if(rows.begin(), rows.end(),
                                  [](const ScheduleRow& r) { return r.gas_values_shown && r.ppo2 > 1.605; });
  ASSERT_GT(high, 10);
  std::vector<const PlanWarning*> ppo2;
  for (const PlanWarning& w : deep.warnings) {
    if (w.kind == WarningKind::ppo2_high) ppo2.push_back(&w);
  }
  ASSERT_EQ(ppo2.size(), 1u) << all_texts(deep.warnings);
  EXPECT_EQ(ppo2[0]->row, 1);
  EXPECT_EQ(rows[1].kind, RowKind::level);
  EXPECT_DOUBLE_EQ(ppo2[0]->value, 3.75);
  EXPECT_NE(ppo2[0]->text.find("Rows affected: " + std::to_string(high) + ", from Lvl 200 m to Stp "),
            std::string::npos)
      << ppo2[0]->text;
  // The level is above 1.60: the bottom limit is not said a second time.
  EXPECT_EQ(find_kind(deep.warnings, WarningKind::bottom_ppo2), nullptr);
  for (WarningKind kind : {WarningKind::end, WarningKind::gas_density, WarningKind::cns}) {
    EXPECT_NE(find_kind(deep.warnings, kind), nullptr) << warning_kind_name(kind);
  }
}

TEST(PlanWarnings, DangersComeFirstThenRowOrderWithTheWholeDiveLast) {
  const Warned deep = warned(open_circuit({"200, 25, 18/45"}));
  ASSERT_TRUE(has_danger(deep.warnings));
  for (std::size_t i = 1; i < deep.warnings.size(); ++i) {
    const PlanWarning& a = deep.warnings[i - 1];
    const PlanWarning& b = deep.warnings[i];
    if (a.level != b.level) {
      EXPECT_EQ(a.level, WarningLevel::danger);
      continue;
    }
    const int row_a = a.row < 0 ? 1 << 30 : a.row;
    const int row_b = b.row < 0 ? 1 << 30 : b.row;
    EXPECT_LE(row_a, row_b) << a.text << "\n" << b.text;
  }
}

// The texts name the row, the value and the limit in a diver's words.
TEST(PlanWarnings, TextsNameTheRowTheValueAndTheLimit) {
  const Warned deep = warned(open_circuit({"200, 25, 18/45"}));
  const auto starts = [](const PlanWarning* w, const std::string& start) {
    return w != nullptr && w->text.starts_with(start);
  };
  EXPECT_TRUE(starts(find_kind(deep.warnings, WarningKind::ppo2_high),
                     "ppO2 3.75 on Lvl 200 m at 25 min is above 1.60: risk of oxygen toxicity (convulsions). Rows"));
  EXPECT_TRUE(starts(find_kind(deep.warnings, WarningKind::end),
                     "END 88 m on Lvl 200 m at 25 min is above the limit of 30 m: narcosis. Rows"));

  const Warned hypoxic = warned(open_circuit({"60, 20, 10/50"}));
  EXPECT_EQ(hypoxic.warnings.front().text,
            "ppO2 0.10 on Des from the surface at 0 min is below 0.16: the mix 10/50 is hypoxic there, risk of "
            "blackout.");

  const Warned deco = warned(open_circuit({"60, 25, 18/45"}, {"50 40m"}));
  EXPECT_EQ(find_kind(deco.warnings, WarningKind::deco_gas_depth)->text,
            "Deco gas 50 is first breathed at 40 m (Asc 39 m at 27 min): ppO2 2.48 there is above its limit of "
            "1.60; its maximum depth is 22 m. Above 1.60: risk of oxygen toxicity (convulsions).");

  const Warned bail_out = warned(closed_circuit({"60, 25, 18/45, 1.30"}, {"50 40m"}));
  EXPECT_TRUE(
      starts(find_kind(bail_out.warnings, WarningKind::deco_gas_depth), "Bail-out gas 50 is first breathed at 40 m"));

  const Warned loop = warned(closed_circuit({"60, 25, 18/45, 0.10"}));
  EXPECT_TRUE(starts(find_kind(loop.warnings, WarningKind::setpoint_unreachable),
                     "Setpoint 0.10 bar on Lvl 60 m at 25 min cannot be held: the diluent 18/45 alone gives ppO2 "
                     "1.27 bar there, so the loop breathes more oxygen than the schedule counts. Rows affected: "));
}

// A setpoint the loop cannot hold is not what the diver breathes: it is
// not also called hypoxic.
TEST(PlanWarnings, ASetpointBelowTheDiluentIsNotCalledHypoxic) {
  const Warned loop = warned(closed_circuit({"60, 25, 18/45, 0.10"}));
  EXPECT_EQ(find_kind(loop.warnings, WarningKind::ppo2_low), nullptr) << all_texts(loop.warnings);
}

TEST(PlanWarnings, TheLimitsMoveTheWarnings) {
  const PlanLines nitrox = open_circuit({"38, 20, 32"});
  WarningLimits loose;
  loose.bottom_ppo2 = 1.55;
  loose.end_metres = 35;
  EXPECT_NE(find_kind(warned(nitrox).warnings, WarningKind::bottom_ppo2), nullptr);
  EXPECT_EQ(find_kind(warned(nitrox, loose).warnings, WarningKind::bottom_ppo2), nullptr);

  WarningLimits strict;
  strict.gas_density = 4.0;
  strict.cns_percent = 10;
  strict.otu = 50;
  const Warned dive = warned(open_circuit({"30, 45, 32"}), strict);
  for (WarningKind kind : {WarningKind::gas_density, WarningKind::cns, WarningKind::otu}) {
    const PlanWarning* w = find_kind(dive.warnings, kind);
    ASSERT_NE(w, nullptr) << warning_kind_name(kind);
    EXPECT_EQ(w->level, WarningLevel::warning);
  }
  // The END limit of the unit the schedule is in.
  WarningLimits feet;
  feet.end_metres = 60;
  feet.end_feet = 80;
  const Warned in_feet = warned(testing::open_circuit_lines({"100, 20, 32"}), feet);
  ASSERT_NE(find_kind(in_feet.warnings, WarningKind::end), nullptr) << all_texts(in_feet.warnings);
  EXPECT_DOUBLE_EQ(find_kind(in_feet.warnings, WarningKind::end)->limit, 80);
}

// CNS and OTU of the dive as the report shows them: CNS to a tenth, OTU
// truncated.
TEST(PlanWarnings, CnsAndOtuAsTheReportShowsThem) {
  struct Case {
    double cns;
    double otu;
    std::vector<std::pair<WarningKind, WarningLevel>> expected;
  };
  const std::vector<Case> cases = {
      {79.94, 300.9, {}},
      {79.96, 301.0, {{WarningKind::cns, WarningLevel::warning}, {WarningKind::otu, WarningLevel::warning}}},
      {99.94, 0.0, {{WarningKind::cns, WarningLevel::warning}}},
      {99.96, 0.0, {{WarningKind::cns, WarningLevel::danger}}},
  };
  for (const Case& c : cases) {
    Schedule schedule;
    schedule.cns_after = c.cns;
    schedule.otu = c.otu;
    const auto warnings = plan_warnings(schedule, DivePlan{}, PlannerSettings{}, WarningLimits{});
    ASSERT_EQ(warnings.size(), c.expected.size()) << c.cns << " " << c.otu << "\n" << all_texts(warnings);
    for (std::size_t i = 0; i < warnings.size(); ++i) {
      EXPECT_EQ(warnings[i].kind, c.expected[i].first);
      EXPECT_EQ(warnings[i].level, c.expected[i].second);
      EXPECT_EQ(warnings[i].row, -1);
    }
  }
}

TEST(PlanWarnings, NamesAsWritten) {
  EXPECT_STREQ(warning_level_name(WarningLevel::danger), "danger");
  EXPECT_STREQ(warning_level_name(WarningLevel::warning), "warning");
  EXPECT_STREQ(warning_kind_name(WarningKind::setpoint_unreachable), "setpoint_unreachable");
  EXPECT_STREQ(warning_kind_name(WarningKind::deco_gas_depth), "deco_gas_depth");
}

}  // namespace
}  // namespace brennic
