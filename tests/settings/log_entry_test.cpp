#include <gtest/gtest.h>

#include "settings/log_entry.h"

namespace brennic {
namespace {

using Lines = std::vector<std::string>;

TEST(LogEntry, PartsJoinedWithTwoBlanksAndALineFeed) {
  EXPECT_EQ(format_log_entry(20160, {"150, 20, 18/35", "60, 10, 18/35"}, {"50/10 21m", "100 6m"}),
            "SI: 20160  Profile: (150, 20, 18/35) (60, 10, 18/35)  Deco: 50/10 21m 100 6m\n");
  EXPECT_EQ(format_log_entry(-1, {}, {}), "SI: -1  Profile:  Deco:\n");
}

TEST(LogEntry, LongPlansAreNeverCut) {
  Lines levels(20, "150.5, 120.5, 10.5/70.5, 1.30");
  Lines gases(20, "50/10 21m");
  const std::string entry = format_log_entry(90, levels, gases);
  EXPECT_EQ(entry.size(), std::string("SI: 90  Profile:  Deco:\n").size() + 20 * (levels[0].size() + 3) +
                              20 * (gases[0].size() + 1));
  EXPECT_EQ(entry.substr(entry.size() - 11), " 50/10 21m\n");
}

}  // namespace
}  // namespace brennic
