#include "ui/settings_dialog.h"

#include <QDialogButtonBox>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/store_messages.h"
#include "settings/settings_store.h"
#include "ui/modal_host.h"
#include "ui/accel_page.h"
#include "ui/altitude_page.h"
#include "ui/conserv_page.h"
#include "ui/deco_stops_page.h"
#include "ui/extend_page.h"
#include "ui/handheld_scale.h"
#include "ui/rates_page.h"
#include "ui/rmv_page.h"
#include "ui/units_page.h"

namespace brennic {
namespace {

SettingsPage* make_page(int tab, SettingsContext& context, QWidget* parent) {
  switch (tab) {
    case 0: return new ConservPage(context, parent);
    case 1: return new DecoStopsPage(context, parent);
    case 2: return new RatesPage(context, parent);
    case 3: return new ExtendPage(context, parent);
    case 4: return new AccelPage(context, parent);
    case 5: return new AltitudePage(context, parent);
    case 6: return new UnitsPage(context, parent);
    default: return new RmvPage(context, parent);
  }
}

}  // namespace

SettingsDialog::SettingsDialog(PlannerSettings& settings, RateLines& rate_lines,
                               const bool& accelerated_notice_shown, int& pending_notice,
                               ModalHost& modals, QWidget* parent)
    : QDialog(parent),
      context_{settings, rate_lines, accelerated_notice_shown, pending_notice, modals},
      tabs_(new QTabBar(this)),
      page_area_(new QVBoxLayout) {
  setWindowTitle(QStringLiteral("Config"));
  for (const char* text :
       {"Conserv", "Deco Stops", "Asc/Dec", "Extend", "Accel", "Altitude", "Units", "RMV's"}) {
    tabs_->addTab(QString::fromLatin1(text));
  }
  tabs_->setUsesScrollButtons(false);  // all eight tabs in view
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(page_area_, 1);
  layout->addWidget(buttons);
  open_page(0);
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    page_->store();
    delete page_;
    open_page(tab);
  });
  const double scale = handheld_scale(*this);
  resize(scaled(240, scale), scaled(294, scale));
}

void SettingsDialog::open_page(int tab) {
  page_ = make_page(tab, context_, this);
  page_area_->addWidget(page_);
}

void SettingsDialog::done(int result) {
  page_->store();
  const std::string problem = save_settings(context_.settings, context_.rate_lines);
  if (!problem.empty()) context_.modals.show_message(this, not_stored_notice("The settings", problem));
  QDialog::done(result == Rejected ? Accepted : result);
}

}  // namespace brennic
