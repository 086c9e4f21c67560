#include "progress/ProgressKeys.h"

#include "platform/Log.h"
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

namespace sitework {
namespace {

TEST(ProgressKeys, ComposedKeysAreConcatenatedWithoutLeadingZeros) {
    EXPECT_EQ(ProgressKeys::VehicleStatus(0), "Vehicle0Status");
    EXPECT_EQ(ProgressKeys::VehicleStatus(15), "Vehicle15Status");
    EXPECT_EQ(ProgressKeys::GetWatchVideo(3), "GetWatchVideo3");
}

// "T_Levels" and "C_Level" before a mission is finished, and "T_Levels" afterwards; -1 is an absent key.
struct Advance {
    int unlocked;
    int played;
    int expected;
};

class AdvanceLevels : public testing::TestWithParam<Advance> {};

TEST_P(AdvanceLevels, UnlocksOnlyAfterTheHighestUnlockedMission) {
    const Advance& c = GetParam();
    auto settings = sw::SettingsStore::inMemory();
    if (c.unlocked >= 0) {
        settings.setInt("T_Levels", c.unlocked);
    }
    if (c.played >= 0) {
        settings.setInt("C_Level", c.played);
    }
    ProgressKeys::advanceLevels(settings);
    EXPECT_EQ(settings.getInt("T_Levels", 1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, AdvanceLevels,
                         testing::Values(Advance{-1, 1, 2},   // fresh install, first mission
                                         Advance{5, 5, 6},    // the highest unlocked one
                                         Advance{5, 3, 5},    // replaying an older mission
                                         Advance{29, 29, 30}, // unlocks the last
                                         Advance{30, 30, 30}, // never past the last
                                         Advance{-1, -1, 1},  // no mission chosen
                                         Advance{4, 7, 4}));  // ahead of the unlocked ones (edited store)

TEST(ProgressKeys, CheckedLevelKeepsMissionNumbersAndNamesAnythingElse) {
    sw::Log log;
    for (int level : {1, 15, 30}) {
        EXPECT_EQ(ProgressKeys::checkedLevel(level, log, "Reader"), level);
    }
    EXPECT_TRUE(log.lines().empty());
    for (int bad : {0, 31, -4}) {
        log.clear();
        EXPECT_EQ(ProgressKeys::checkedLevel(bad, log, "Reader"), 1);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, sw::Log::Level::Error);
        EXPECT_NE(log.lines()[0].text.find("Reader"), std::string::npos);
        EXPECT_NE(log.lines()[0].text.find("holds " + std::to_string(bad)), std::string::npos)
            << log.lines()[0].text;
    }
}

} // namespace
} // namespace sitework
