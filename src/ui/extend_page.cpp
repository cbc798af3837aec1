#include "ui/extend_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "plan/number_ops.h"
#include "plan/number_text.h"
#include "ui/combo_boxes.h"

namespace brennic {
namespace {

constexpr int kMostMinutes = 20;

Choices switch_minutes() {
  Choices choices;
  for (int minutes = 1; minutes <= kMostMinutes; ++minutes) choices.push_back(format_int(minutes) + ":00");
  return choices;
}

}  // namespace

ExtendPage::ExtendPage(SettingsContext& context, QWidget* parent)
    : SettingsPage(parent), context_(context) {
  const PlannerSettings& s = context.settings;
  const bool metric = s.metric != 0;
  extend_ = no_yes_box(this, "extend_switch_stops", s.extend_switch_stops);
  shallow_ = minutes_box("switch_stop_shallow", s.switch_stop_shallow);
  deep_ = minutes_box("switch_stop_deep", s.switch_stop_deep);
  add_time_ = named_check_box(this, "add_switch_time", QStringLiteral("Add to stop time"), s.add_switch_time);
  all_mixes_ = named_check_box(this, "all_mix_changes", QStringLiteral("All deco mix changes"),
                               s.all_mix_changes);
  o2_window_ = named_check_box(this, "o2_window", QStringLiteral("O2 window affect"), s.o2_window);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Extend Gas Switch Stops:"), extend_);
  form->addRow(metric ? QStringLiteral("7..30 m") : QStringLiteral("21..100 ft"), shallow_);
  form->addRow(metric ? QStringLiteral("30 + m") : QStringLiteral("100 + ft"), deep_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(add_time_);
  layout->addWidget(all_mixes_);
  layout->addWidget(o2_window_);
  layout->addStretch();
}

// Whole minutes 1..20; a stored value outside them selects nothing.
QComboBox* ExtendPage::minutes_box(const char* name, double minutes) {
  QComboBox* box = named(choice_box(this, switch_minutes()), name);
  const int index = truncate_to_int(minutes) - 1;
  box->setCurrentIndex(index >= 0 && index < kMostMinutes ? index : -1);
  return box;
}

void ExtendPage::store() {
  PlannerSettings& s = context_.settings;
  s.extend_switch_stops = selection(*extend_) > 0 ? 1 : 0;
  if (selection(*shallow_) >= 0) s.switch_stop_shallow = selection(*shallow_) + 1;
  if (selection(*deep_) >= 0) s.switch_stop_deep = selection(*deep_) + 1;
  s.add_switch_time = add_time_->isChecked() ? 1 : 0;
  s.all_mix_changes = all_mixes_->isChecked() ? 1 : 0;
  s.o2_window = o2_window_->isChecked() ? 1 : 0;
}

}  // namespace brennic
