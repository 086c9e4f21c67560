/*
 * Turns crate deliveries into mission progress. start publishes the component in instance, through
 * which a drop zone calls ShowText once per crate; that call either starts the timed message or
 * completes the mission.
 */
#include "missions/crane/CrateManager.h"

#include "career/Mission.h"
#include "machines/MachinePanels.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "platform/World.h"

namespace sitework {

sw::Ref<CrateManager> CrateManager::instance;

void CrateManager::registerType(sw::TypeRegistry& registry) {
    registry.add<CrateManager>("CrateManager")
        .field("ParkingPositions", &CrateManager::ParkingPositions)
        .field("objText", &CrateManager::objText)
        .field("materialCount", &CrateManager::materialCount)
        .op("ShowText", &CrateManager::ShowText)
        .staticVar("instance", &instance);
}

void CrateManager::start() {
    instance = this;
}

void CrateManager::ShowText() {
    // The test sees the count before the increment: the first call finds 0 and opens the place,
    // then 1 < 2 asks for another load; the second makes it 2 and completes.
    if (materialCount++ == 0 && !ParkingPositions.empty()) {
        MachinePanels::setShown(ParkingPositions.front(), true);
    }
    if (materialCount < loads) {
        startRoutine(ShowTextRoutine());
        return;
    }
    world().log().info("Completed...");
    Mission::complete(Mission::Completion::EveryCall);
}

sw::Routine CrateManager::ShowTextRoutine() {
    if (objText) {
        objText->setText("Load another Object");
    }
    co_await sw::waitSeconds(messageSeconds);
    // Checked again because the text may have gone during the two-second wait.
    if (objText) {
        objText->setText("");
    }
}

} // namespace sitework
