#include <gtest/gtest.h>

#include <QSettings>

#include "settings/settings_store.h"
#include "settings/storage_location.h"
#include "settings/warning_limits_store.h"
#include "support/temp_home.h"

namespace brennic {
namespace {

class WarningLimitsStore : public testing::TempHome {};

bool same_limits(const WarningLimits& a, const WarningLimits& b) {
  for (const WarningLimitField& field : warning_limit_fields()) {
    if (a.*(field.member) != b.*(field.member)) return false;
  }
  return true;
}

TEST_F(WarningLimitsStore, NothingStoredGivesTheDefaults) {
  EXPECT_TRUE(same_limits(load_warning_limits(), WarningLimits{}));
  const WarningLimits defaults;
  EXPECT_EQ(defaults.bottom_ppo2, 1.4);
  EXPECT_EQ(end_limit(defaults, true), 30.0);
  EXPECT_EQ(end_limit(defaults, false), 100.0);
  EXPECT_EQ(defaults.gas_density, 5.2);
  EXPECT_EQ(defaults.cns_percent, 80.0);
  EXPECT_EQ(defaults.otu, 300.0);
}

// Under keys of their own: the settings block and the rate lines are left
// as they were.
TEST_F(WarningLimitsStore, KeptUnderKeysOfTheirOwnBesideTheSettings) {
  PlannerSettings settings;
  settings.conservatism = 4;
  ASSERT_EQ(save_settings(settings, RateLines{}), "");
  WarningLimits limits;
  limits.bottom_ppo2 = 1.25;
  limits.end_metres = 40;
  limits.end_feet = 130;
  limits.gas_density = 5.7;
  limits.cns_percent = 75;
  limits.otu = 450;
  ASSERT_EQ(save_warning_limits(limits), "");
  EXPECT_TRUE(same_limits(load_warning_limits(), limits));
  const auto store = open_settings_store();
  EXPECT_EQ(store->value("warnings/bottom_ppo2").toString(), "1.25");
  EXPECT_EQ(store->value("warnings/end_limit_ft").toString(), "130");
  PlannerSettings loaded;
  RateLines rate_lines;
  ASSERT_TRUE(load_settings(loaded, rate_lines));
  EXPECT_EQ(loaded.conservatism, 4);
}

// A value that is not a number, or outside its range, is the default: a
// stored limit can never switch a warning off.
TEST_F(WarningLimitsStore, AValueThatCannotBeUsedIsTheDefault) {
  {
    const auto store = open_settings_store();
    store->setValue("warnings/bottom_ppo2", "high");
    store->setValue("warnings/gas_density", "9.5");
    store->setValue("warnings/cns_percent", "-1");
    store->setValue("warnings/otu_limit", "400");
    store->sync();
  }
  const WarningLimits limits = load_warning_limits();
  EXPECT_EQ(limits.bottom_ppo2, 1.4);
  EXPECT_EQ(limits.gas_density, 5.2);
  EXPECT_EQ(limits.cns_percent, 80.0);
  EXPECT_EQ(limits.otu, 400.0);
}

}  // namespace
}  // namespace brennic
