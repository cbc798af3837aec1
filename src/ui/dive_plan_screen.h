#pragma once

#include <QDialog>

#include "plan/dive_plan.h"
#include "results/result_columns.h"
#include "settings/planner_settings.h"

class QTreeWidget;

namespace brennic {

class DecoEngine;
class ModalHost;

// "Dive Plan": the engine's rows in an eight-column table, and the "Report"
// button with the dive report.
class DivePlanScreen : public QDialog {
  Q_OBJECT

 public:
  DivePlanScreen(const DecoEngine& engine, const DivePlan& plan, const PlannerSettings& settings,
                 ModalHost& modals, QWidget* parent = nullptr);

  QTreeWidget* table() const { return table_; }
  void show_report();
  // The whole table, headings first, as tab-separated text on the clipboard.
  void copy_table() const;
  // Desktop pixels per handheld pixel of the column widths.
  double column_scale() const { return column_scale_; }

 private:
  void add_columns();
  void add_rows();
  void fit_column_widths();
  void fit_to_table();

  const DecoEngine& engine_;
  const DivePlan& plan_;
  ModalHost& modals_;
  QTreeWidget* table_;
  ResultColumns columns_;
  double column_scale_ = 1.0;
};

}  // namespace brennic
