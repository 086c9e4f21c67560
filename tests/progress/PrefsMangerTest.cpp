/*
 * Checks that the premium flag of each of the fourteen vehicle kinds is kept under its own key in
 * the settings store. One table pairs each garage index with its key, setter and getter, and the
 * tests walk it against fresh in-memory stores. They cover the named setters as well as
 * SetVehicleStatus, which picks the flag by index.
 */
#include "progress/PrefsManger.h"

#include "platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <string>

namespace sitework {
namespace {

// One row of the table. The index counts from 0 and the number in the key from 1, so index 0 goes
// with "Vehicle1Pro".
struct PremiumFlag {
    int index;
    const char* key;
    void (*set)(sw::SettingsStore&, int);
    int (*get)(const sw::SettingsStore&);
};

// Garage order: the setter, the getter and the key of each vehicle kind.
const PremiumFlag flags[] = {
    {0, "Vehicle1Pro", &PrefsManger::SetCraneProStatus, &PrefsManger::GetCraneProStatus},
    {1, "Vehicle2Pro", &PrefsManger::SetBlowerTrucckStatus, &PrefsManger::GetBlowerTruckProStatus},
    {2, "Vehicle3Pro", &PrefsManger::SetDumpTruckGandaProStatus, &PrefsManger::GetDumpTruckGandaProStatus},
    {3, "Vehicle4Pro", &PrefsManger::SetRollerProStatus, &PrefsManger::GetRollerProStatus},
    {4, "Vehicle5Pro", &PrefsManger::SetConcreateMachineProStatus,
     &PrefsManger::GetConcreateMachineProStatus},
    {5, "Vehicle6Pro", &PrefsManger::SetSandThrowerProStatus, &PrefsManger::GetSandThrowerProStatus},
    {6, "Vehicle7Pro", &PrefsManger::SetDemolishCraneProStatus, &PrefsManger::GetDemolishCraneStatus},
    {7, "Vehicle8Pro", &PrefsManger::SetNoseCraneProStatus, &PrefsManger::GetNoseCraneStatus},
    {8, "Vehicle9Pro", &PrefsManger::SetCutterProStatus, &PrefsManger::GetCutterStatus},
    {9, "Vehicle10Pro", &PrefsManger::SetWaterTankerProStatus, &PrefsManger::GetWaterTankerStatus},
    {10, "Vehicle11Pro", &PrefsManger::SetHukCraneProStatus, &PrefsManger::GetHukCraneStatus},
    {11, "Vehicle12Pro", &PrefsManger::SetPourCraneProStatus, &PrefsManger::GetPourCraneStatus},
    {12, "Vehicle13Pro", &PrefsManger::SetDrillMachineProStatus, &PrefsManger::GetDrillMachineStatus},
    {13, "Vehicle14Pro", &PrefsManger::SetBladeBlowerProStatus, &PrefsManger::GetBladeBlowerStatus},
};

TEST(PrefsManger, ConstantsSpellTheirKeys) {
    const char* constants[] = {
        PrefsManger::Vehicle1Pro,  PrefsManger::Vehicle2Pro,  PrefsManger::Vehicle3Pro,
        PrefsManger::Vehicle4Pro,  PrefsManger::Vehicle5Pro,  PrefsManger::Vehicle6Pro,
        PrefsManger::Vehicle7Pro,  PrefsManger::Vehicle8Pro,  PrefsManger::Vehicle9Pro,
        PrefsManger::Vehicle10Pro, PrefsManger::Vehicle11Pro, PrefsManger::Vehicle12Pro,
        PrefsManger::Vehicle13Pro, PrefsManger::Vehicle14Pro};
    for (int k = 1; k <= 14; ++k) {
        // Adding a std::string makes this compare the text, not the pointers.
        EXPECT_EQ(constants[k - 1], "Vehicle" + std::to_string(k) + "Pro");
    }
}

TEST(PrefsManger, EachSetterWritesItsOwnKeyAndItsGetterReadsIt) {
    for (const PremiumFlag& flag : flags) {
        SCOPED_TRACE(flag.key);
        // A new store for each row, so a key written by an earlier row can't hide a setter that
        // writes to the wrong place.
        auto settings = sw::SettingsStore::inMemory();
        // A flag that was never written reads as 0.
        EXPECT_EQ(flag.get(settings), 0);
        // 7 rather than 1 shows that the number is stored as given and not reduced to on or off.
        flag.set(settings, 7);
        EXPECT_EQ(settings.getInt(flag.key), 7);
        EXPECT_EQ(flag.get(settings), 7);
        for (const PremiumFlag& other : flags) {
            if (other.index != flag.index) {
                EXPECT_FALSE(settings.hasKey(other.key)) << other.key;
            }
        }
    }
}

TEST(PrefsManger, SetVehicleStatusWritesTheFlagOneAboveTheIndex) {
    for (const PremiumFlag& flag : flags) {
        SCOPED_TRACE(flag.key);
        auto settings = sw::SettingsStore::inMemory();
        PrefsManger::SetVehicleStatus(settings, flag.index, 1);
        EXPECT_EQ(flag.get(settings), 1);
        PrefsManger::SetVehicleStatus(settings, flag.index, 0);
        // Clearing a flag stores a 0 under its key. It does not remove the key.
        EXPECT_TRUE(settings.hasKey(flag.key));
        EXPECT_EQ(flag.get(settings), 0);
    }
}

TEST(PrefsManger, SetVehicleStatusOutsideTheGarageWritesNothing) {
    // -1 and 14 are the nearest indices outside the valid range of 0 to 13.
    for (int index : {-1, 14, 15, -100, 1000}) {
        auto settings = sw::SettingsStore::inMemory();
        PrefsManger::SetVehicleStatus(settings, index, 1);
        // Also catches a write to a key that the table doesn't list, such as "Vehicle15Pro" for
        // index 14, which the loop below would miss.
        EXPECT_FALSE(settings.hasPendingWrites()) << index;
        for (const PremiumFlag& flag : flags) {
            EXPECT_FALSE(settings.hasKey(flag.key)) << index << " " << flag.key;
        }
    }
}

} // namespace
} // namespace sitework
