/*
 * Counts filled beds towards a target. Starting publishes this counter through the static
 * Instance, clears its totals and takes the mission's park bar; each FillingSand call then leaves
 * the counting to the inherited step, giving it that bar and the target.
 */
#include "missions/ground/SandFillerScript.h"

#include "career/Mission.h"
#include "missions/ground/GroundCheck.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace sitework {

sw::Ref<SandFillerScript> SandFillerScript::Instance;

void SandFillerScript::registerType(sw::TypeRegistry& registry) {
    registry.add<SandFillerScript>("SandFillerScript")
        .staticVar("Instance", &Instance)
        .field("filler", &SandFillerScript::filler)
        .field<int>("fillingsand", &SandFillerScript::fillingsand)
        .field("totalVal", &SandFillerScript::totalVal)
        .field("FillVal", &SandFillerScript::FillVal)
        .op("FillingSand", &SandFillerScript::FillingSand)
        .validate([](const SandFillerScript& counter) { return GroundCheck::unitsNeeded(counter.totalVal); });
}

void SandFillerScript::start() {
    // The ref is static, so the counter started last is the one it names.
    Instance = this;
    fillingsand = 0;
    FillVal = 0.0f;
    Mission::useBar(Mission::Bar::Park, filler);
}

void SandFillerScript::FillingSand() {
    countTowards(filler, totalVal);
}

} // namespace sitework
