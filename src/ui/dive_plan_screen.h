#pragma once

#include <QDialog>

#include "engine/schedule.h"
#include "results/result_columns.h"
#include "settings_block/planner_settings.h"

class QTreeWidget;

namespace brennic {

class ModalHost;

// "Dive Plan": the schedule's rows in an eight-column table, and the
// "Report" button with the dive report.
class DivePlanScreen : public QDialog {
  Q_OBJECT

 public:
  DivePlanScreen(const Schedule& schedule, const PlannerSettings& settings, ModalHost& modals,
                 QWidget* parent = nullptr);

  QTreeWidget* table() const { return table_; }
  void show_report();
  // The whole table, headings first, as tab-separated text on the clipboard.
  void copy_table() const;
  // Screen pixels per layout unit of the column widths.
  double column_scale() const { return column_scale_; }

 private:
  void add_columns();
  void add_rows();
  void fit_column_widths();
  void fit_to_table();

  const Schedule& schedule_;
  ModalHost& modals_;
  QTreeWidget* table_;
  ResultColumns columns_;
  double column_scale_ = 1.0;
};

}  // namespace brennic
