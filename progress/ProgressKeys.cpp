/*
 * Builds the numbered settings keys, moves the unlocked mission forward and brings a stored
 * mission number into 1 to 30 before it is used.
 */
#include "progress/ProgressKeys.h"

#include "platform/Log.h"
#include "platform/SettingsStore.h"

namespace sitework {

std::string ProgressKeys::GetWatchVideo(int step) {
    return "GetWatchVideo" + std::to_string(step);
}

std::string ProgressKeys::VehicleStatus(int garageNumber) {
    return "Vehicle" + std::to_string(garageNumber) + "Status";
}

void ProgressKeys::advanceLevels(sw::SettingsStore& settings) {
    const int unlocked = settings.getInt(T_Levels, firstLevel);
    const int played = settings.getInt(C_Level);
    // With 4 unlocked, finishing 4 unlocks 5, while replaying 2 changes nothing; at 30 the second
    // test keeps the value from growing past the last mission.
    if (played == unlocked && played < lastLevel) {
        settings.setInt(T_Levels, unlocked + 1);
    }
}

int ProgressKeys::checkedLevel(int stored, sw::Log& log, const std::string& reader) {
    if (stored >= firstLevel && stored <= lastLevel) {
        return stored;
    }
    log.error(reader + ": \"C_Level\" holds " + std::to_string(stored) + ", not a mission number 1.." +
              std::to_string(lastLevel) + "; playing mission 1");
    return firstLevel;
}

} // namespace sitework
