#include "ui/units_page.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "settings/unit_change.h"
#include "ui/combo_boxes.h"

namespace brennic {
namespace {

QComboBox* unit_box(QWidget* parent, const char* name, const Choices& choices, std::int32_t value) {
  QComboBox* box = named(choice_box(parent, choices), name);
  box->setCurrentIndex(value);
  return box;
}

}  // namespace

UnitsPage::UnitsPage(SettingsContext& context, QWidget* parent)
    : SettingsPage(parent),
      context_(context),
      depth_(unit_box(this, "depth_unit", {"feet", "meters"}, context.settings.depth_unit)),
      volume_(unit_box(this, "volume_unit", {"cu.ft.", "liters"}, context.settings.volume_unit)),
      water_(unit_box(this, "water_type", {"salt", "fresh"}, context.settings.water_type)),
      setpoint_(unit_box(this, "setpoint_unit", {"Bar", "Atm"}, context.settings.setpoint_unit)) {
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Depth:"), depth_);
  form->addRow(QStringLiteral("Gas Volume:"), volume_);
  form->addRow(QStringLiteral("Water:"), water_);
  form->addRow(QStringLiteral("CCR Setpoints:"), setpoint_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addStretch();
}

// The unit changes convert every stored depth, the rate lines and the
// breathing rates when the unit really changes.
void UnitsPage::store() {
  PlannerSettings& s = context_.settings;
  if (selection(*depth_) >= 0) change_depth_unit(selection(*depth_), s, context_.rate_lines);
  if (selection(*volume_) >= 0) change_volume_unit(selection(*volume_), s);
  if (selection(*water_) >= 0) s.water_type = selection(*water_);
  if (selection(*setpoint_) >= 0) s.setpoint_unit = selection(*setpoint_);
}

}  // namespace brennic
