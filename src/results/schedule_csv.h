#pragma once

#include <string>
#include <string_view>

#include "engine/schedule.h"

namespace brennic {

// The schedule's rows as CSV (RFC 4180, lines ending in CR LF): a header
// row with the eight headings of the Dive Plan table, then one record per
// row in the table's columns: the row's label; its depth, stop time and run
// time (minutes) as exact numbers; the mix as the table shows it; ppO2 (or
// setpoint) and END as the schedule holds them, empty on the rows whose
// table shows "-" there; the depth again. An exact number is the shortest
// text that reads back to the same double ("20", "0.5", "16.666666666666668").
std::string schedule_csv(const Schedule& schedule);

// One field as RFC 4180 writes it: in double quotes, with quotes doubled,
// when it holds a comma, a double quote, a carriage return or a line feed.
std::string csv_field(std::string_view text);

}  // namespace brennic
