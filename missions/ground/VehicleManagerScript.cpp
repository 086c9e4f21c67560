/*
 * Keeps the count of loaded vehicles and decides from it whether the mission goes on or ends.
 * VehiclePark reaches it through the static instance, which is set in start, and calls ShowText
 * after its first vehicle is loaded.
 */
#include "missions/ground/VehicleManagerScript.h"

#include "career/Mission.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "platform/World.h"

namespace sitework {

sw::Ref<VehicleManagerScript> VehicleManagerScript::instance;

void VehicleManagerScript::registerType(sw::TypeRegistry& registry) {
    registry.add<VehicleManagerScript>("VehicleManagerScript")
        .staticVar("instance", &instance)
        .field("ParkingPositions", &VehicleManagerScript::ParkingPositions)
        .field("objText", &VehicleManagerScript::objText)
        .field("materialCount", &VehicleManagerScript::materialCount)
        .op("ShowText", &VehicleManagerScript::ShowText);
}

void VehicleManagerScript::start() {
    instance = this;
}

void VehicleManagerScript::ShowText() {
    // Takes the count before the increment: the first call sees 0 and opens the front slot, if
    // there is one.
    const int before = materialCount++;
    if (before == 0 && !ParkingPositions.empty() && ParkingPositions.front()) {
        ParkingPositions.front()->setActive(true);
    }
    // Starting from 0, the first call makes the count 1 and shows the message, and the second
    // makes it 2 and completes. A third would make it 3 and show the message again.
    if (materialCount != 2) {
        startRoutine(showMessage());
        return;
    }
    world().log().info("Completed...");
    Mission::complete(Mission::Completion::EveryCall);
}

sw::Routine VehicleManagerScript::showMessage() {
    if (objText) {
        objText->setText("Load another Vehicle");
    }
    co_await sw::waitSeconds(2.0f);
    // Tested again, since two seconds have passed since the first check.
    if (objText) {
        objText->setText("");
    }
}

} // namespace sitework
