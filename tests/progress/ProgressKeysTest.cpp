#include "progress/ProgressKeys.h"

#include "platform/Log.h"
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <limits>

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

TEST(ProgressKeys, CountsStopAtTheIntsLimitsInsteadOfWrapping) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    const struct {
        int stored;
        bool take;
        int amount;
        int expected;
    } cases[] = {
        {2000, false, 500, 2500},  {2147483600, false, 500, most}, {most, false, 1, most},
        {most, false, most, most}, {-5, false, most, most - 5},    {least, false, -1, least},
        {2500, true, 500, 2000},   {least, true, 1, least},        {-2, true, most, least},
        {1, true, least, most},    {100, true, -most, most},
    };
    for (const auto& c : cases) {
        auto settings = sw::SettingsStore::inMemory();
        settings.setInt("Cash", c.stored);
        const int now = c.take ? ProgressKeys::takeFromCount(settings, "Cash", c.amount)
                               : ProgressKeys::addToCount(settings, "Cash", c.amount);
        EXPECT_EQ(now, c.expected) << c.stored << (c.take ? " - " : " + ") << c.amount;
        EXPECT_EQ(settings.getInt("Cash"), c.expected) << c.stored << (c.take ? " - " : " + ") << c.amount;
    }
}

TEST(ProgressKeys, StoredVolumeIsWithinZeroAndOne) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float stored;
        float expected;
    } cases[] = {{0.25f, 0.25f}, {1e30f, 1.0f}, {inf, 1.0f}, {-1e30f, 0.0f}, {-inf, 0.0f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        auto settings = sw::SettingsStore::inMemory();
        settings.setFloat("sound", c.stored);
        EXPECT_EQ(ProgressKeys::storedVolume(settings), c.expected) << c.stored;
    }
    EXPECT_EQ(ProgressKeys::storedVolume(sw::SettingsStore::inMemory()), 0.0f) << "absent";
}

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
