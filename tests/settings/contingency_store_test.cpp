#include <gtest/gtest.h>

#include <QSettings>

#include "settings/contingency_store.h"
#include "settings/settings_store.h"
#include "settings/storage_location.h"
#include "support/temp_home.h"

namespace brennic {
namespace {

class ContingencyStore : public testing::TempHome {
 protected:
  static void put(const char* name, const QVariant& value) {
    const auto store = open_settings_store();
    store->setValue(QString::fromLatin1(name), value);
    store->sync();
  }
};

ContingencySettings changed() {
  ContingencySettings settings;
  settings.deeper_metres = 4.5;
  settings.deeper_feet = 15;
  settings.longer_minutes = 7.5;
  settings.stress_factor = 2.0;
  settings.show_lost_gas = false;
  settings.show_abort = false;
  return settings;
}

TEST_F(ContingencyStore, NothingStoredGivesTheDefaults) {
  const ContingencySettings settings = load_contingency_settings();
  EXPECT_EQ(settings, ContingencySettings{});
  EXPECT_EQ(settings.deeper(true), 3.0);
  EXPECT_EQ(settings.deeper(false), 10.0);
  EXPECT_EQ(settings.longer_minutes, 5.0);
  EXPECT_EQ(settings.stress_factor, 1.5);
  EXPECT_TRUE(settings.show_deeper && settings.show_longer && settings.show_deeper_and_longer &&
              settings.show_lost_gas && settings.show_bailout && settings.show_abort);
}

TEST_F(ContingencyStore, SavedValuesReadBackBesideTheSettingsBlock) {
  PlannerSettings block;
  block.conservatism = 4;
  ASSERT_EQ(save_settings(block, RateLines{}), "");
  const QByteArray block_before = read_store_values().value("vpm_config").toByteArray();
  ASSERT_EQ(save_contingency_settings(changed()), "");
  EXPECT_EQ(load_contingency_settings(), changed());
  EXPECT_EQ(read_store_values().value("vpm_config").toByteArray(), block_before) << "the block is not touched";
  EXPECT_EQ(read_store_values().value("contingency/deeper_m").toString(), "4.5");
  EXPECT_EQ(read_store_values().value("contingency/show_abort").toString(), "false");
  ASSERT_EQ(save_settings(block, RateLines{}), "");
  EXPECT_EQ(load_contingency_settings(), changed()) << "saving the settings keeps them";
}

TEST_F(ContingencyStore, AValueThatCannotBeUsedLeavesItsDefaultAndTheOthersServe) {
  ASSERT_EQ(save_contingency_settings(changed()), "");
  put("contingency/deeper_m", "-3");        // outside 1..30 m
  put("contingency/deeper_ft", "12 ft");    // not a number alone
  put("contingency/longer_min", "nan");     // not a number in range
  put("contingency/show_lost_gas", "yes");  // not true or false
  const ContingencySettings settings = load_contingency_settings();
  EXPECT_EQ(settings.deeper_metres, 3.0);
  EXPECT_EQ(settings.deeper_feet, 10.0);
  EXPECT_EQ(settings.longer_minutes, 5.0);
  EXPECT_TRUE(settings.show_lost_gas);
  EXPECT_EQ(settings.stress_factor, 2.0);
  EXPECT_FALSE(settings.show_abort);
}

TEST_F(ContingencyStore, RangesAreThoseOfTheSettingsScreens) {
  for (const auto& [text, used] : std::vector<std::pair<QString, double>>{
           {"0.9", 1.5}, {"1", 1.0}, {"3", 3.0}, {"3.01", 1.5}, {"inf", 1.5}, {"", 1.5}}) {
    put("contingency/stress_factor", text);
    EXPECT_EQ(load_contingency_settings().stress_factor, used) << text.toStdString();
  }
  put("contingency/deeper_ft", "100");
  put("contingency/deeper_m", "30.5");
  EXPECT_EQ(load_contingency_settings().deeper_feet, 100.0);
  EXPECT_EQ(load_contingency_settings().deeper_metres, 3.0);
}

}  // namespace
}  // namespace brennic
