#include "progress/ProgressKeys.h"

#include "platform/Log.h"
#include "platform/SettingsStore.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sitework {

namespace {

int changedCount(sw::SettingsStore& settings, const std::string& key, std::int64_t change) {
    using Limits = std::numeric_limits<int>;
    const std::int64_t count = settings.getInt(key) + change;
    const int stored = static_cast<int>(std::clamp<std::int64_t>(count, Limits::min(), Limits::max()));
    settings.setInt(key, stored);
    return stored;
}

} // namespace

std::string ProgressKeys::GetWatchVideo(int step) {
    return "GetWatchVideo" + std::to_string(step);
}

std::string ProgressKeys::VehicleStatus(int garageNumber) {
    return "Vehicle" + std::to_string(garageNumber) + "Status";
}

int ProgressKeys::addToCount(sw::SettingsStore& settings, const std::string& key, int amount) {
    return changedCount(settings, key, amount);
}

int ProgressKeys::takeFromCount(sw::SettingsStore& settings, const std::string& key, int amount) {
    return changedCount(settings, key, -std::int64_t{amount});
}

float ProgressKeys::storedVolume(const sw::SettingsStore& settings) {
    return std::clamp(settings.getFloat(sound), 0.0f, 1.0f);
}

void ProgressKeys::advanceLevels(sw::SettingsStore& settings) {
    const int unlocked = settings.getInt(T_Levels, firstLevel);
    const int played = settings.getInt(C_Level);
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
