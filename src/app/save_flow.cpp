#include "app/save_flow.h"

#include "settings/dive_log.h"
#include "settings/settings_store.h"
#include "settings/tissue_file.h"

namespace brennic {
namespace {

constexpr char kNothingToSave[] =
    "Nothing to save:\nGenerate a plan before\nsaving the tissue and\nlog details.";
constexpr char kSavedText[] = "Tissue loads saved\nLog saved";
constexpr char kTissueNotSaved[] =
    "Tissue loads could not be saved:\nthe tissue file could not\nbe written.";
constexpr char kSaveDiveLog[] = "Save dive log";
constexpr char kSaveDivelog[] = "Save divelog";

// Writes the tissue file; only a complete file moves tissue_in and the
// stored last_dive_elevation forward, otherwise both keep the last save.
bool save_tissue(const SaveContext& c, std::int32_t previous_elevation) {
  if (!write_tissue_file(c.tissue_out)) {
    c.settings.last_dive_elevation = previous_elevation;
    return false;
  }
  c.tissue_in = c.tissue_out;
  save_settings(c.settings, c.rate_lines);
  return true;
}

}  // namespace

SaveResult run_save(const SaveContext& c) {
  if (!c.state.plan_calculated) {
    return {{kNothingToSave, kSaveDiveLog, MessageIcon::stop}, false};
  }
  const std::int32_t previous_elevation = c.settings.last_dive_elevation;
  c.settings.last_dive_elevation = c.settings.dive_elevation;
  if (c.state.saved_since_calculation) {
    return {{kNothingToSave, kSaveDivelog, MessageIcon::stop}, true};
  }
  const bool tissue_saved = save_tissue(c, previous_elevation);
  append_log_entry(c.plan.surface_interval, c.page.level_lines, c.page.deco_lines);
  c.state.saved_since_calculation = true;
  if (tissue_saved) return {{kSavedText, kSaveDivelog, MessageIcon::information}, true};
  return {{kTissueNotSaved, kSaveDivelog, MessageIcon::warning}, true};
}

}  // namespace brennic
