// The main window's actions, menu bar and command bar.

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include "ui/compare_window.h"
#include "ui/main_window.h"
#include "ui/plan_page_widget.h"
#include "ui/profile_widget.h"
#include "ui/schedule_panel.h"
#include "ui/warnings_area.h"
#include "ui/schedule_table.h"

namespace brennic {
namespace {

QAction* named_action(QObject* parent, const char* name, const QString& text, const QString& tip) {
  auto* action = new QAction(text, parent);
  action->setObjectName(QString::fromLatin1(name));
  action->setToolTip(tip);
  action->setStatusTip(tip);
  return action;
}

QAction* view_toggle(QObject* parent, const char* name, const QString& text, const QString& tip, QWidget* shown) {
  QAction* action = named_action(parent, name, text, tip);
  action->setCheckable(true);
  action->setChecked(true);
  QObject::connect(action, &QAction::toggled, shown, &QWidget::setVisible);
  return action;
}

}  // namespace

void MainWindow::build_actions() {
  Actions& a = actions_;
  a.save = named_action(this, "Save", QStringLiteral("Save"),
                        QStringLiteral("Save the dive calculated last: its tissue loads carry over to the next "
                                       "dive, and a line goes into the dive log"));
  a.log = named_action(this, "Log", QStringLiteral("Log"), QStringLiteral("Show the dive log"));
  a.log->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  a.config = named_action(this, "Config", QStringLiteral("Config"),
                          QStringLiteral("Settings: model, conservatism, stops, rates, gas switches, altitude, "
                                         "units and breathing rates"));
  a.config->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
  a.calc = named_action(this, "Calc", QStringLiteral("Calc"),
                        QStringLiteral("Calculate the plan and open its Dive Plan and Report"));
  a.calc->setShortcut(QKeySequence(Qt::Key_F9));
  a.about = named_action(this, "About", QStringLiteral("About"), QStringLiteral("About Brennic"));
  a.about->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  a.about->setShortcutContext(Qt::ApplicationShortcut);
  a.quit = named_action(this, "Quit", QStringLiteral("Quit"),
                        QStringLiteral("Close Brennic; the plan's lines are kept for the next start"));
  a.quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  a.quit->setShortcutContext(Qt::ApplicationShortcut);
  connect(a.save, &QAction::triggered, this, &MainWindow::save);
  connect(a.log, &QAction::triggered, this, &MainWindow::show_log);
  connect(a.config, &QAction::triggered, this, &MainWindow::configure);
  connect(a.calc, &QAction::triggered, this, &MainWindow::calc);
  connect(a.about, &QAction::triggered, this, &MainWindow::about);
  connect(a.quit, &QAction::triggered, this, &QWidget::close);

  a.undo = undo_->createUndoAction(this, QStringLiteral("Undo"));
  a.undo->setObjectName(QStringLiteral("undo"));
  a.undo->setShortcuts(QKeySequence::Undo);
  a.redo = undo_->createRedoAction(this, QStringLiteral("Redo"));
  a.redo->setObjectName(QStringLiteral("redo"));
  a.redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  a.copy = named_action(this, "copy_schedule", QStringLiteral("Copy Schedule"),
                        QStringLiteral("Copy the schedule shown as tab-separated text, headings first"));
  a.copy->setShortcut(QKeySequence::Copy);
  connect(a.copy, &QAction::triggered, this, [this] { schedule_panel_->table()->copy_to_clipboard(); });
  const QString list_tip = QStringLiteral(" in the list worked in last (levels or deco gases)");
  a.add_line = named_action(this, "add_line", QStringLiteral("Add Line..."), QStringLiteral("Add a line") + list_tip);
  a.insert_line = named_action(this, "insert_line", QStringLiteral("Insert Line..."),
                               QStringLiteral("Insert a line before the selected one") + list_tip);
  a.edit_line = named_action(this, "edit_line", QStringLiteral("Edit Line..."),
                             QStringLiteral("Edit the selected line") + list_tip);
  a.delete_line = named_action(this, "delete_line", QStringLiteral("Delete Line"),
                               QStringLiteral("Delete the selected line") + list_tip);
  connect(a.add_line, &QAction::triggered, this, [this] { edit_active_list(&LineListPanel::add_line); });
  connect(a.insert_line, &QAction::triggered, this, [this] { edit_active_list(&LineListPanel::insert_line); });
  connect(a.edit_line, &QAction::triggered, this, [this] { edit_active_list(&LineListPanel::edit_current_line); });
  connect(a.delete_line, &QAction::triggered, this, [this] { edit_active_list(&LineListPanel::delete_line); });

  a.show_profile = view_toggle(this, "view_profile", QStringLiteral("Profile"),
                               QStringLiteral("Show the dive profile"), profile_);
  a.show_report = view_toggle(this, "view_report", QStringLiteral("Report"),
                              QStringLiteral("Show the report beside the schedule"), schedule_panel_->report());
  a.show_warnings = named_action(this, "view_warnings", QStringLiteral("Warnings"),
                                 QStringLiteral("Show the plan's warnings under the schedule"));
  a.show_warnings->setCheckable(true);
  a.show_warnings->setChecked(true);
  connect(a.show_warnings, &QAction::toggled, schedule_panel_->warnings_area(), &WarningsArea::set_wanted);
  a.compare = named_action(this, "view_compare", QStringLiteral("Compare"),
                           QStringLiteral("Show the plan under two models side by side: run times, deco times, "
                                          "first stops, both schedules and both profiles in one picture"));
  a.compare->setCheckable(true);
  a.compare->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  connect(a.compare, &QAction::toggled, compare_, [this](bool shown) {
    compare_->setVisible(shown);
    if (shown) compare_->raise();
  });
  connect(compare_, &CompareWindow::closed, a.compare, [this] { actions_.compare->setChecked(false); });

  auto* variants = new QActionGroup(this);
  a.open_circuit = named_action(variants, "open_circuit", QStringLiteral("Open Circuit"),
                                QStringLiteral("Plan on open circuit (the OC page)"));
  a.closed_circuit = named_action(variants, "closed_circuit", QStringLiteral("Closed Circuit"),
                                  QStringLiteral("Plan on a closed-circuit rebreather (the CCR page)"));
  for (QAction* action : {a.open_circuit, a.closed_circuit}) action->setCheckable(true);
  a.open_circuit->setChecked(true);
  connect(a.open_circuit, &QAction::triggered, this, [this] { request_variant(PlanVariant::open_circuit); });
  connect(a.closed_circuit, &QAction::triggered, this, [this] { request_variant(PlanVariant::closed_circuit); });
}

void MainWindow::build_menus() {
  const Actions& a = actions_;
  QMenuBar* bar = menuBar();
  const auto add_menu = [this, bar](WindowMenu which, const QString& title, const char* name) {
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("_menu"));
    menus_[static_cast<int>(which)] = menu;
    return menu;
  };
  QMenu* file = add_menu(WindowMenu::file, QStringLiteral("&File"), "file");
  plan_files_place_ = file->addSeparator();
  plan_files_place_->setObjectName(QStringLiteral("plan_files_place"));
  file->addAction(a.save);
  file->addAction(a.log);
  file->addSeparator();
  file->addAction(a.quit);

  QMenu* edit = add_menu(WindowMenu::edit, QStringLiteral("&Edit"), "edit");
  edit->addAction(a.undo);
  edit->addAction(a.redo);
  edit->addSeparator();
  edit->addAction(a.copy);
  edit->addSeparator();
  edit->addActions({a.add_line, a.insert_line, a.edit_line, a.delete_line});

  QMenu* view = add_menu(WindowMenu::view, QStringLiteral("&View"), "view");
  view->addActions({a.show_profile, a.show_report, a.show_warnings});
  view->addSeparator();
  view->addAction(a.compare);
  view_place_ = view->addSeparator();
  view_place_->setObjectName(QStringLiteral("view_place"));

  QMenu* plan = add_menu(WindowMenu::plan, QStringLiteral("&Plan"), "plan");
  plan->addAction(a.calc);
  plan->addSeparator();
  plan->addActions({a.open_circuit, a.closed_circuit});

  add_menu(WindowMenu::settings, QStringLiteral("&Settings"), "settings")->addAction(a.config);
  add_menu(WindowMenu::help, QStringLiteral("&Help"), "help")->addAction(a.about);
}

// The command bar: Save, Log, Config, Calc, Help (with About) and Quit.
void MainWindow::build_command_bar() {
  const Actions& a = actions_;
  command_bar_ = addToolBar(QStringLiteral("Command bar"));
  command_bar_->setObjectName(QStringLiteral("command_bar"));
  command_bar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  command_bar_->addActions({a.save, a.log, a.config, a.calc});
  auto* help = new QAction(QStringLiteral("Help"), this);
  help->setObjectName(QStringLiteral("Help"));
  help->setToolTip(QStringLiteral("Help: About Brennic"));
  help->setMenu(menu(WindowMenu::help));
  command_bar_->addAction(help);
  if (auto* button = qobject_cast<QToolButton*>(command_bar_->widgetForAction(help))) {
    button->setPopupMode(QToolButton::InstantPopup);
  }
  command_bar_->addAction(a.quit);
}

QMenu* MainWindow::menu(WindowMenu which) const { return menus_[static_cast<int>(which)]; }

}  // namespace brennic
