#include "ui/pictures/profile_shape.h"

#include <algorithm>
#include <cmath>

#include "plan/number_text.h"
#include "results/row_texts.h"

namespace brennic {
namespace {

int mix_index(std::vector<std::string>& mixes, const std::string& name) {
  const auto found = std::find(mixes.begin(), mixes.end(), name);
  if (found != mixes.end()) return static_cast<int>(found - mixes.begin());
  mixes.push_back(name);
  return static_cast<int>(mixes.size()) - 1;
}

bool holds_depth(RowKind kind) { return kind == RowKind::level || kind == RowKind::stop; }

// The ceiling runs on over the stops and the travel between them; what it
// was during a level or a descent is not recorded, so they end a run (a
// level's own ceiling, at its end, starts the next).
bool ends_ceiling_run(const ScheduleRow& row) {
  return row.kind != RowKind::ascent && row.kind != RowKind::stop;
}

ProfileLeg leg_of(const ScheduleRow& row, int index, DivePoint start, int mix, int previous_mix) {
  ProfileLeg leg;
  leg.row = index;
  leg.kind = row.kind;
  leg.start = start;
  leg.end = {row.run_time, row.end_depth};
  leg.hold_mix = mix;
  if (holds_depth(row.kind)) {
    // The time held ends at the row's run time; what comes before it is travel.
    const double held_from = std::clamp(row.run_time - row.time, start.minutes, row.run_time);
    leg.turn = {held_from, row.end_depth};
    leg.travel_mix = previous_mix < 0 ? mix : previous_mix;
  } else {
    leg.turn = leg.end;
    leg.travel_mix = mix;
  }
  if (row.kind == RowKind::stop) leg.time_text = row_texts(row).time_text;
  return leg;
}

SeriesShape series_shape(ProfileSeries input, std::vector<std::string>& mixes) {
  SeriesShape shape;
  shape.name = std::move(input.name);
  shape.line = input.line;
  shape.label_switches = input.label_switches;
  shape.schedule = std::move(input.schedule);
  DivePoint here;
  int previous_mix = -1;
  std::vector<DivePoint> ceiling;
  const auto end_ceiling_run = [&] {
    if (!ceiling.empty()) shape.ceiling_runs.push_back(std::move(ceiling));
    ceiling.clear();
  };
  const std::vector<ScheduleRow>& rows = shape.schedule.rows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ScheduleRow& row = rows[i];
    const int mix = mix_index(mixes, profile_mix_name(row));
    const ProfileLeg leg = leg_of(row, static_cast<int>(i), here, mix, previous_mix);
    if (previous_mix >= 0 && mix != previous_mix) {
      shape.switches.push_back({leg.row, mix, holds_depth(row.kind) ? leg.turn : leg.start});
    }
    if (ends_ceiling_run(row)) end_ceiling_run();
    if (!std::isnan(row.ceiling)) ceiling.push_back({row.run_time, row.ceiling});
    shape.legs.push_back(leg);
    here = leg.end;
    previous_mix = mix;
  }
  end_ceiling_run();
  return shape;
}

}  // namespace

std::string profile_mix_name(const ScheduleRow& row) {
  const std::string mix = mix_text(row.f_o2, row.f_he);
  switch (row.breathing) {
    case Breathing::open_circuit: return mix;
    case Breathing::closed_circuit: return "CC " + format_fixed(row.setpoint, 2) + " on " + mix;
    case Breathing::bailout: return "OC " + mix;
    case Breathing::semi_closed: return "SCR " + mix;
  }
  return mix;
}

ProfileShape profile_shape(std::vector<ProfileSeries> series) {
  ProfileShape shape;
  if (!series.empty()) shape.metric = series.front().schedule.metric;
  for (ProfileSeries& one : series) {
    shape.series.push_back(series_shape(std::move(one), shape.mixes));
    for (const ProfileLeg& leg : shape.series.back().legs) {
      shape.last_minutes = std::max(shape.last_minutes, leg.end.minutes);
      shape.deepest = std::max({shape.deepest, leg.start.depth, leg.end.depth});
    }
  }
  return shape;
}

ProfileShape profile_shape(const Schedule& schedule) {
  std::vector<ProfileSeries> series;
  series.push_back({schedule, {}, ProfileLine::solid, true});
  return profile_shape(std::move(series));
}

std::vector<const ProfileLeg*> stop_steps(const SeriesShape& series) {
  std::vector<const ProfileLeg*> steps;
  for (const ProfileLeg& leg : series.legs) {
    if (leg.kind == RowKind::stop) steps.push_back(&leg);
  }
  return steps;
}

const ProfileLeg* leg_at(const SeriesShape& series, double minutes) {
  for (const ProfileLeg& leg : series.legs) {
    if (minutes >= leg.start.minutes && minutes <= leg.end.minutes) return &leg;
  }
  return nullptr;
}

double depth_on_leg(const ProfileLeg& leg, double minutes) {
  const double travel = leg.turn.minutes - leg.start.minutes;
  if (minutes >= leg.turn.minutes || travel <= 0.0) return leg.turn.depth;
  const double part = (minutes - leg.start.minutes) / travel;
  return leg.start.depth + (leg.turn.depth - leg.start.depth) * part;
}

}  // namespace brennic
