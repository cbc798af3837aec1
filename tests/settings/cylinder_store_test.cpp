#include <gtest/gtest.h>

#include "settings/cylinder_store.h"
#include "settings/settings_store.h"
#include "support/temp_home.h"

namespace brennic {
namespace {

class CylinderStore : public testing::TempHome {};

TEST_F(CylinderStore, KeptBesideTheSettingsAndReadBack) {
  EXPECT_TRUE(load_cylinders().empty());
  PlannerSettings settings;
  settings.conservatism = 4;
  ASSERT_EQ(save_settings(settings, RateLines{}), "");
  Reserve minimum;
  minimum.rule = ReserveRule::minimum_gas;
  ASSERT_EQ(save_cylinders({{"18/45", *find_cylinder_preset("2x12l"), minimum},
                            {"50", *find_cylinder_preset("AL80"), Reserve{}}}),
            "");
  const std::vector<MixCylinders> back = load_cylinders();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].mix, "18/45");
  EXPECT_EQ(back[0].cylinders.count, 2);
  EXPECT_EQ(back[0].reserve.rule, ReserveRule::minimum_gas);
  EXPECT_EQ(back[1].cylinders.preset, "AL80");
  EXPECT_EQ(back[1].reserve.rule, ReserveRule::thirds);
  PlannerSettings loaded;
  RateLines rates;
  ASSERT_TRUE(load_settings(loaded, rates));
  EXPECT_EQ(loaded.conservatism, 4);
}

TEST_F(CylinderStore, AValueThatCannotBeReadGivesNoCylinders) {
  for (const char* text : {"not json", "{}", "[{\"mix\": \"50\", \"count\": 1, \"litres\": -3, \"fill_bar\": 200, "
                                              "\"reserve\": \"all\"}]"}) {
    StoreValues store;
    store.insert(QStringLiteral("gas/cylinders"), QString::fromUtf8(text));
    EXPECT_TRUE(read_stored_cylinders(store).empty()) << text;
  }
}

}  // namespace
}  // namespace brennic
