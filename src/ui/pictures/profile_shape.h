#pragma once

#include <string>
#include <vector>

#include "engine/schedule.h"

namespace brennic {

// How a schedule's line is drawn, so that two schedules in one picture are
// told apart.
enum class ProfileLine { solid, dashed, dotted };

// One schedule of a picture.
struct ProfileSeries {
  Schedule schedule;
  std::string name;             // its legend entry when not empty ("VPM-B +2")
  ProfileLine line = ProfileLine::solid;
  bool label_switches = true;   // gas switches and stop times written beside the line
};

// A moment of the dive: run time in minutes, depth in depth units.
struct DivePoint {
  double minutes = 0.0;
  double depth = 0.0;
};

// What one schedule row draws: the travel from where the row before ended
// to `turn`, then, on a level or stop, the time held at its depth until
// `end` (travel rows end at `turn`). A stop is a step: the travel between
// stops, a few seconds, is counted in the stop's time as the table shows
// it, so the diver leaves one stop and holds the next.
struct ProfileLeg {
  int row = 0;           // index into the series' schedule rows
  RowKind kind = RowKind::level;
  int travel_mix = 0;    // index into ProfileShape::mixes: the gas on the way
  int hold_mix = 0;      // and the gas held at the depth
  DivePoint start;
  DivePoint turn;
  DivePoint end;
  std::string time_text; // a stop's time as the table shows it ("1:00", "16")
};

// Where a new gas is first breathed.
struct ProfileSwitch {
  int row = 0;
  int mix = 0;           // index into ProfileShape::mixes
  DivePoint at;
};

struct SeriesShape {
  std::string name;
  ProfileLine line = ProfileLine::solid;
  bool label_switches = true;
  Schedule schedule;
  std::vector<ProfileLeg> legs;           // one per row, in row order
  std::vector<ProfileSwitch> switches;
  // The deco ceiling the calculation recorded, at the row ends where it
  // worked one out: each run is one line, from the end of a level through
  // the stops of the ascent after it.
  std::vector<std::vector<DivePoint>> ceiling_runs;
};

// Everything a picture of one or more schedules shows, in dive units.
struct ProfileShape {
  std::vector<SeriesShape> series;
  std::vector<std::string> mixes;  // the legend: every gas breathed, in order of first use
  bool metric = false;             // depth unit of the picture: the first schedule's
  double last_minutes = 0.0;       // the latest run time of any series
  double deepest = 0.0;            // the greatest depth of any series
};

// The schedules of a picture. Every schedule is read in its own depth unit;
// give schedules of one unit.
ProfileShape profile_shape(std::vector<ProfileSeries> series);
ProfileShape profile_shape(const Schedule& schedule);

// The legend name of a row's gas: "18/45", "50", "100"; on the loop
// "CC 1.30 on 10/50"; a bail-out "OC 10/50"; a semi-closed level "SCR 10/50".
std::string profile_mix_name(const ScheduleRow& row);

// The stop legs of a series: one level step per stop row.
std::vector<const ProfileLeg*> stop_steps(const SeriesShape& series);

// The leg drawn at a run time (the first whose span holds it); null when
// the run time is outside the dive.
const ProfileLeg* leg_at(const SeriesShape& series, double minutes);

// The depth of the series' line at a run time on that leg.
double depth_on_leg(const ProfileLeg& leg, double minutes);

}  // namespace brennic
