#pragma once

#include <QDialog>

#include "ui/settings_page.h"

class QTabBar;
class QVBoxLayout;

namespace brennic {

// "Config": eight tabs, one page shown at a time. Leaving a tab stores its
// page in memory; OK stores the page shown and writes all settings.
class SettingsDialog : public QDialog {
  Q_OBJECT

 public:
  SettingsDialog(PlannerSettings& settings, RateLines& rate_lines, const bool& accelerated_notice_shown,
                 int& pending_notice, ModalHost& modals, QWidget* parent = nullptr);

  QTabBar* tabs() const { return tabs_; }
  SettingsPage* page() const { return page_; }

  // Closing the window by any means keeps what was entered, as OK does:
  // the dialog has no cancel.
  void done(int result) override;

 private:
  void open_page(int tab);

  SettingsContext context_;
  QTabBar* tabs_;
  QVBoxLayout* page_area_;
  SettingsPage* page_ = nullptr;
};

}  // namespace brennic
