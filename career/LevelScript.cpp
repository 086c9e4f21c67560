/*
 * Shows one vehicle of a mission and later swaps it for another. On awake the component publishes
 * itself as instance and activates the first entry of the list that the stored settings select.
 * The two registered hand-over operations then switch that entry off and the second one on, each
 * for its own list.
 */
#include "career/LevelScript.h"

#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/ProgressKeys.h"

namespace sitework {

sw::Ref<LevelScript> LevelScript::instance;

void LevelScript::registerType(sw::TypeRegistry& registry) {
    registry.add<LevelScript>("LevelScript")
        .field("FreeVehicles", &LevelScript::FreeVehicles)
        .field("ProVehicles", &LevelScript::ProVehicles)
        .op("ActiveFreeVehicle", &LevelScript::ActiveFreeVehicle)
        .op("ActiveProVehicle", &LevelScript::ActiveProVehicle)
        .staticVar("instance", &instance);
}

void LevelScript::awake() {
    instance = this;
    const sw::SettingsStore& settings = world().settings();
    // The free flag is tested first, so it wins when both settings are 1. When neither is 1, no
    // vehicle is activated and nothing is logged.
    if (settings.getInt(ProgressKeys::FreeVehicle) == 1) {
        activateFirst(FreeVehicles, "FreeVehicles");
    } else if (settings.getInt(ProgressKeys::PremiumVehicle) == 1) {
        activateFirst(ProVehicles, "ProVehicles");
    }
}

void LevelScript::ActiveFreeVehicle() {
    handOver(FreeVehicles, "FreeVehicles");
}

void LevelScript::ActiveProVehicle() {
    handOver(ProVehicles, "ProVehicles");
}

void LevelScript::activateFirst(const std::vector<sw::Ref<sw::GameObject>>& vehicles, const char* listName) {
    if (vehicles.empty() || !vehicles.front()) {
        world().log().error("LevelScript: " + gameObject().path() + " has no first vehicle in " + listName);
        return;
    }
    vehicles.front()->setActive(true);
}

void LevelScript::handOver(const std::vector<sw::Ref<sw::GameObject>>& vehicles, const char* listName) {
    if (vehicles.empty() || !vehicles.front()) {
        world().log().error("LevelScript: " + gameObject().path() + " has no first vehicle in " + listName);
        return;
    }
    vehicles.front()->setActive(false);
    // A list of one vehicle, or one with an empty second slot, ends here with the first vehicle
    // off, no replacement and no log line.
    if (vehicles.size() > 1 && vehicles[1]) {
        vehicles[1]->setActive(true);
    }
}

} // namespace sitework
