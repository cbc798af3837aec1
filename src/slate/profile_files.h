#pragma once

#include <optional>
#include <string>

#include <QByteArray>

#include "app/export_formats.h"
#include "engine/schedule.h"

namespace brennic {

// The dive profile picture of a schedule as a file: SVG (each leg one
// path) or PNG, black on white, as on the slate.
QByteArray profile_svg(const Schedule& schedule);
QByteArray profile_png(const Schedule& schedule);

// Writes the picture to `path` in the format its name ends in
// (slate/export_file.h). Empty on success; otherwise what failed.
std::string write_profile_file(const std::string& path, const Schedule& schedule);

}  // namespace brennic
