#include <QAction>
#include <QImage>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include "settings/dive_log.h"
#include "settings/plan_lines_store.h"
#include "settings/settings_store.h"
#include "ui/level_dialog.h"
#include "ui/main_window.h"
#include "ui/plan_page_widget.h"
#include "ui/rates_page.h"
#include "ui/settings_dialog.h"
#include "ui_test_support.h"

namespace brennic {
namespace {

using testing::panel_button;
using testing::screen_path;
using testing::settle;

// A picture of every screen goes into the build folder (screens/*.png).
class ScreensTest : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    save_settings(PlannerSettings{}, RateLines{});
    save_plan_lines(PlanVariant::open_circuit, {"150, 20, 18/35", "100, 10, 18/35"}, {"50", "100"});
    save_plan_lines(PlanVariant::closed_circuit, {"150, 20, 15/30, 1.30", "150, -, 15/30, OC"}, {"50"});
    append_log_entry(20160, {"150, 20, 18/35", "100, 10, 18/35"}, {"50", "100"});
    window = std::make_unique<MainWindow>(modals);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    settle();
  }

  void picture(QWidget& widget, const char* name) {
    widget.show();
    settle();
    const QImage image = widget.grab().toImage();
    ASSERT_FALSE(image.isNull()) << name;
    ASSERT_TRUE(image.save(screen_path(name))) << name;
    const QImage saved(screen_path(name));
    EXPECT_EQ(saved.size(), image.size()) << name;
    pictures.push_back(name);
  }

  // The next modal dialog is pictured, then cancelled.
  void picture_next(const char* name) {
    modals.then([this, name](QDialog& dialog) {
      picture(dialog, name);
      return QDialog::Rejected;
    });
  }

  void command(const char* name) {
    window->findChild<QAction*>(QString::fromLatin1(name))->trigger();
    settle();
  }

  std::unique_ptr<MainWindow> window;
  std::vector<std::string> pictures;
};

TEST_F(ScreensTest, EveryScreenIsPictured) {
  picture(*window, "main_window");

  picture_next("level_dialog");
  panel_button(window->page()->levels(), "add")->click();
  modals.then([this](QDialog& dialog) {
    auto& level = dynamic_cast<LevelDialog&>(dialog);
    level.depth_box()->setEditText(QStringLiteral("1500"));
    level.accept();
    picture(level, "level_dialog_refused");
    return QDialog::Rejected;
  });
  panel_button(window->page()->levels(), "add")->click();
  picture_next("deco_mix_dialog");
  panel_button(window->page()->deco_gases(), "add")->click();

  modals.then([this](QDialog& dialog) {
    picture(dialog, "dive_plan");
    return QDialog::Accepted;
  });
  command("Calc");
  picture_next("dive_log");
  command("Log");

  modals.then([this](QDialog& dialog) {
    auto& settings = dynamic_cast<SettingsDialog&>(dialog);
    const char* names[] = {"settings_conserv",  "settings_deco_stops", "settings_asc_dec",
                           "settings_extend",   "settings_accel",      "settings_altitude",
                           "settings_units",    "settings_rmvs"};
    for (int tab = 0; tab < 8; ++tab) {
      settings.tabs()->setCurrentIndex(tab);
      picture(settings, names[tab]);
      if (tab == 0) {
        settings.findChild<QRadioButton*>(QStringLiteral("zhl16c_gf"))->click();
        picture(settings, "settings_conserv_zhl16c");
      }
      if (tab == 2) {
        auto* rates = dynamic_cast<RatesPage*>(settings.page());
        picture_next("ascent_rate_dialog");
        panel_button(rates->ascent(), "add")->click();
        picture_next("descent_rate_dialog");
        panel_button(rates->descent(), "add")->click();
      }
    }
    return QDialog::Accepted;
  });
  command("Config");

  window->page()->closed_circuit_button()->click();
  settle();
  picture(*window, "closed_circuit_page");
  picture_next("closed_circuit_level_dialog");
  panel_button(window->page()->levels(), "add")->click();

  EXPECT_EQ(pictures.size(), 19u);
  EXPECT_TRUE(modals.answers.empty()) << "every screen was opened";
}

}  // namespace
}  // namespace brennic
