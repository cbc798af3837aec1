// The whole Calc on whatever plan assembly accepts: settings copied into the
// engine, the plan assembled and calculated, optionally a repetitive dive
// from the first dive's snapshot.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/deco_engine.h"
#include "fuzz_case.h"
#include "fuzz_check.h"
#include "results/dive_report.h"
#include "settings/settings_limits.h"
#include "settings/snapshot_checks.h"

namespace brennic::fuzz {
namespace {

// The run time a row's text allows, in seconds: "M:SS" is rounded to the
// second, "M" is cut to the minute.
struct RunTimeRange {
  double low = 0.0;
  double high = 0.0;
};

// A whole number of minutes or seconds as the rows write it.
std::optional<double> whole_text(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return static_cast<double>(value);
}

std::optional<RunTimeRange> run_time_range(std::string_view text) {
  const std::size_t colon = text.find(':');
  const std::optional<double> minutes = whole_text(text.substr(0, colon));
  if (!minutes) return std::nullopt;
  if (colon == std::string_view::npos) return RunTimeRange{*minutes * 60.0, *minutes * 60.0 + 60.0};
  const std::string_view seconds_text = text.substr(colon + 1);
  const std::optional<double> seconds = whole_text(seconds_text);
  if (seconds_text.size() != 2 || !seconds) return std::nullopt;
  const double at = *minutes * 60.0 + *seconds;
  return RunTimeRange{at - 0.5, at + 0.5};
}

void print_rows(const DecoEngine& engine) {
  for (const ScheduleRow& row : engine.rows) {
    std::fprintf(stderr, "%s | %s | %s | %s | %s | %s | %s\n", row.label.c_str(), row.depth_text.c_str(),
                 row.time_text.c_str(), row.run_text.c_str(), row.mix_text.c_str(), row.ppo2_text.c_str(),
                 row.end_text.c_str());
  }
}

// A property of the schedule: the rows are shown before the trap.
void require_of_rows(const DecoEngine& engine, bool holds, const char* what) {
  if (!holds) print_rows(engine);
  require(holds, what);
}

void check_rows(const DecoEngine& engine) {
  require(!engine.rows.empty(), "a schedule has rows");
  std::optional<RunTimeRange> previous;
  for (const ScheduleRow& row : engine.rows) {
    for (const std::string* text : {&row.label, &row.depth_text, &row.time_text, &row.run_text,
                                    &row.mix_text, &row.ppo2_text, &row.end_text, &row.extra_text}) {
      require_of_rows(engine, !shows_nonfinite(*text), "row texts show numbers");
    }
    for (const std::string* text : {&row.depth_text, &row.time_text, &row.ppo2_text, &row.end_text}) {
      require_of_rows(engine, *text == "-" || !text->starts_with('-'),
                      "depths, times, ppO2 and END are never negative");
    }
    const std::optional<RunTimeRange> run = run_time_range(row.run_text);
    require_of_rows(engine, run.has_value(), "a run time reads as minutes or minutes:seconds");
    require_of_rows(engine, !previous || run->high >= previous->low,
                    "run times never decrease down the rows");
    previous = run;
  }
}

bool all_finite(const CompartmentArray& values) {
  for (const double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// `from_usable_start`: the dive started fresh or from a snapshot the store
// and the command line accept (the engine is fed any snapshot all the same).
void check_snapshot_out(const TissueSnapshot& out, bool from_usable_start) {
  require(snapshot_valid(out), "a calculated dive leaves a valid snapshot");
  require(all_finite(out.max_gradient) && all_finite(out.adj_crush_n2) && all_finite(out.adj_crush_he) &&
              all_finite(out.g_init_n2) && all_finite(out.g_init_he) && all_finite(out.p_n2) &&
              all_finite(out.p_he) && std::isfinite(out.cns),
          "snapshot values are finite");
  // What the engine leaves is stored without subnormals and read back by
  // the same checks; only the CNS of a dive far beyond any limit may exceed
  // them (and is then not stored).
  const auto problem = check_snapshot(without_subnormals(out));
  if (!from_usable_start || !problem || problem->field == "cns") return;
  std::fprintf(stderr, "snapshot: %s\n", problem->text().c_str());
  violated("a calculated snapshot passes the checks it is read with");
}

void check_report(const DecoEngine& engine, const DivePlan& plan) {
  const ReportValues values = build_report_values(engine, plan);
  require(std::isfinite(values.cns_before) && std::isfinite(values.deco_zone_start),
          "report values are finite");
  require(std::isfinite(engine.dive_otu), "the OTU total is finite");
  for (int k = 0; k < plan.mix_count; ++k) {
    const double gas_used = plan.mixes[static_cast<std::size_t>(k)].gas_used;
    require(std::isfinite(gas_used), "gas used is finite");
    // Breathing rates are whatever was stored or typed, negative ones included.
    const bool rates_positive = engine.bottom_rmv >= 0.0 && engine.deco_rmv >= 0.0;
    require(!rates_positive || gas_used >= 0.0, "gas used is never negative");
  }
  require(!shows_nonfinite(report_text(values, plan)), "the report shows numbers");
}

// One Calc as the frame runs it. The engine's outcome, or nothing when the
// plan was refused.
struct Calc {
  DivePlan plan;
  TissueSnapshot tissue_in{};
  TissueSnapshot tissue_out{};
  bool built = false;
  bool calculated = false;
};

void run_calc(const FuzzCase& c, DecoEngine& engine, Calc& calc) {
  release_plan(&calc.plan);
  engine.apply_settings(c.settings);
  PlanFailure failure;
  calc.built = build_plan(calc.plan, c.page, c.settings, c.rate_lines, {&calc.tissue_in, &calc.tissue_out},
                          failure);
  if (!calc.built) {
    require(!failure.text.empty(), "a refused plan says why");
    return;
  }
  engine.progress_callback = [](int, int) { return 0; };
  calc.calculated = engine.calculate(calc.plan);
  require(calc.calculated == engine.message.empty(), "a calculation fails exactly when it says why");
  if (!calc.calculated) return;
  check_rows(engine);
  check_snapshot_out(calc.tissue_out, !snapshot_valid(calc.tissue_in) || !check_snapshot(calc.tissue_in));
  check_report(engine, calc.plan);
}

bool same_schedule(const DecoEngine& a, const DecoEngine& b) {
  if (a.rows.size() != b.rows.size() || a.message != b.message) return false;
  for (std::size_t i = 0; i < a.rows.size(); ++i) {
    const ScheduleRow& x = a.rows[i];
    const ScheduleRow& y = b.rows[i];
    if (x.label != y.label || x.depth_text != y.depth_text || x.time_text != y.time_text ||
        x.run_text != y.run_text || x.mix_text != y.mix_text || x.ppo2_text != y.ppo2_text ||
        x.end_text != y.end_text || x.extra_text != y.extra_text) {
      return false;
    }
  }
  return true;
}

// The second dive of the day on the engine of the first, and on a fresh
// engine: nothing of the first calculation may leak into the second.
void check_repetitive_dive(const FuzzCase& c, DecoEngine& engine, const Calc& first) {
  Calc second;
  second.tissue_in = first.tissue_out;
  run_calc(c, engine, second);
  DecoEngine fresh;
  Calc again;
  again.tissue_in = first.tissue_out;
  run_calc(c, fresh, again);
  require(second.calculated == again.calculated && same_schedule(engine, fresh),
          "a reused engine calculates as a fresh one");
  if (second.calculated) {
    require(std::memcmp(&second.tissue_out, &again.tissue_out, sizeof(TissueSnapshot)) == 0,
            "a reused engine leaves the snapshot of a fresh one");
  }
}

}  // namespace
}  // namespace brennic::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brennic;
  using namespace brennic::fuzz;
  const FuzzCase c = read_fuzz_case(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!settings_usable(c.settings)) return 0;  // the store and the command line refuse such a block
  DecoEngine engine;
  Calc first;
  first.tissue_in = c.tissue_in;
  run_calc(c, engine, first);
  if (c.repeat && first.calculated) check_repetitive_dive(c, engine, first);
  return 0;
}
