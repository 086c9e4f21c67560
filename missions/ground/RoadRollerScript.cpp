/*
 * Counts flattened heaps towards a target. Starting publishes this counter through the static
 * Instance, zeroes the count and takes the mission's park bar; each FillingSand call then plays a
 * sound and passes that bar and the target to the inherited counting step.
 */
#include "missions/ground/RoadRollerScript.h"

#include "career/Mission.h"
#include "missions/ground/GroundCheck.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "progress/SoundManager.h"

namespace sitework {

sw::Ref<RoadRollerScript> RoadRollerScript::Instance;

void RoadRollerScript::registerType(sw::TypeRegistry& registry) {
    registry.add<RoadRollerScript>("RoadRollerScript")
        .staticVar("Instance", &Instance)
        .field("filler", &RoadRollerScript::filler)
        .field<int>("fillingsand", &RoadRollerScript::fillingsand)
        .field("totalVal", &RoadRollerScript::totalVal)
        .op("FillingSand", &RoadRollerScript::FillingSand)
        .validate([](const RoadRollerScript& counter) { return GroundCheck::unitsNeeded(counter.totalVal); });
}

void RoadRollerScript::start() {
    Instance = this;
    fillingsand = 0;
    Mission::useBar(Mission::Bar::Park, filler);
}

void RoadRollerScript::FillingSand() {
    // The sound is optional: without a manager the heap is still counted.
    if (SoundManager* sound = SoundManager::Instance(world())) {
        sound->PlantsSound();
    }
    countTowards(filler, totalVal);
}

} // namespace sitework
