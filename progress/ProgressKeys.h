#pragma once

#include <string>

namespace sw {
class Log;
class SettingsStore;
} // namespace sw

namespace sitework {

// The keys under which the player's progress lives in the settings store, and the rule that unlocks the next
// mission.
struct ProgressKeys {
    static constexpr const char* Cash = "Cash";
    static constexpr const char* C_Level = "C_Level";
    static constexpr const char* T_Levels = "T_Levels";
    static constexpr const char* AllLevels = "AllLevels";
    static constexpr const char* RemoveAds = "RemoveAds";
    static constexpr const char* sound = "sound";
    static constexpr const char* g = "g";
    static constexpr const char* Privacy = "Privacy";
    static constexpr const char* RateCont = "RateCont";
    static constexpr const char* AlreadyRated = "AlreadyRated";
    static constexpr const char* Music = "Music";
    static constexpr const char* Controls = "Controls";
    static constexpr const char* SelectedVehicle = "SelectedVehicle";
    static constexpr const char* ProVehicle = "ProVehicle";
    static constexpr const char* FreeVehicle = "FreeVehicle";
    static constexpr const char* PremiumVehicle = "PremiumVehicle";

    // "T_Levels" reads 1 on a fresh install: only the first mission is playable.
    static constexpr int firstLevel = 1;
    static constexpr int lastLevel = 30;

    // "GetWatchVideo" + step of the video ladder.
    static std::string GetWatchVideo(int step);
    // "Vehicle" + garage number + "Status".
    static std::string VehicleStatus(int garageNumber);

    // A stored mission number, or mission 1 after an error naming `reader` when the store holds no mission
    // number (an edited or corrupt store must not index past the missions).
    static int checkedLevel(int stored, sw::Log& log, const std::string& reader);

    // Unlocks the next mission when the one just finished was the highest unlocked, never past the last.
    static void advanceLevels(sw::SettingsStore& settings);
};

} // namespace sitework
