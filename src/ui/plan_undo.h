#pragma once

#include <QUndoCommand>

#include "plan/plan_builder.h"
#include "ui/line_list_panel.h"
#include "ui/plan_page_widget.h"

namespace brennic {

// What the plan edits act on: the page shown, and the switch between the
// open-circuit and closed-circuit pages. The main window.
class PlanEditTarget {
 public:
  virtual ~PlanEditTarget() = default;
  virtual PlanPageWidget& current_page() = 0;
  // Stores the lines of the page shown and shows the other variant's page
  // with its stored lines and the interval at "-".
  virtual void show_variant(PlanVariant variant) = 0;
  // The interval of the page shown, once it has its lines.
  virtual void restore_interval(IntervalChoice choice) = 0;
};

// A line added, inserted, deleted or edited. Pushed after the diver made
// the change: the first redo does nothing.
class LineEditCommand : public QUndoCommand {
 public:
  LineEditCommand(PlanEditTarget& target, PlanVariant variant, PlanList list, LineEdit edit);
  void undo() override;
  void redo() override;

 private:
  void show(const std::vector<std::string>& lines, int selected_row);

  PlanEditTarget& target_;
  PlanVariant variant_;
  PlanList list_;
  LineEdit edit_;
  bool done_ = true;
};

// Another surface interval chosen. Pushed after the change; the changes of
// one list of the interval, one after the other, are one step.
class IntervalEditCommand : public QUndoCommand {
 public:
  IntervalEditCommand(PlanEditTarget& target, PlanVariant variant, IntervalChoice before, IntervalChoice after);
  void undo() override;
  void redo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

 private:
  void show(IntervalChoice choice);

  PlanEditTarget& target_;
  PlanVariant variant_;
  IntervalChoice before_;
  IntervalChoice after_;
  bool done_ = true;
};

// The other variant's page; undo brings back the page left and its interval.
class VariantSwitchCommand : public QUndoCommand {
 public:
  VariantSwitchCommand(PlanEditTarget& target, PlanVariant from, IntervalChoice interval_left);
  void undo() override;
  void redo() override;

 private:
  PlanEditTarget& target_;
  PlanVariant from_;
  IntervalChoice interval_left_;
};

}  // namespace brennic
