#pragma once

#include <QDialog>

#include "engine/schedule.h"
#include "settings_block/planner_settings.h"
#include "ui/schedule_table.h"

namespace brennic {

class ModalHost;

// "Dive Plan": the schedule's rows in an eight-column table, and the
// "Report" button with the dive report.
class DivePlanScreen : public QDialog {
  Q_OBJECT

 public:
  DivePlanScreen(const Schedule& schedule, const PlannerSettings& settings, ModalHost& modals,
                 QWidget* parent = nullptr);

  ScheduleTable* table() const { return table_; }
  void show_report();
  // The whole table, headings first, as tab-separated text on the clipboard.
  void copy_table() const;
  // Screen pixels per layout unit of the column widths.
  double column_scale() const;

 private:
  void fit_to_table();

  const Schedule& schedule_;
  ModalHost& modals_;
  ScheduleTable* table_;
};

}  // namespace brennic
