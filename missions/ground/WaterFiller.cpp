/*
 * Counts units of water in fillingsand and shows them on a bar. The count alone decides
 * completion, so the mission can still end when the bar is unset.
 */
#include "missions/ground/WaterFiller.h"

#include "missions/ground/GroundCheck.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace sitework {

sw::Ref<WaterFiller> WaterFiller::Instance;

namespace {

// 144 units give 0.9936 and 145 give 1.0005, so the 145th is the first to reach a full bar.
constexpr float barPerUnit = 0.0069f;
constexpr int unitsBeforeCompletion = 145; // the bar reads full from the 145th; the 146th completes

} // namespace

void WaterFiller::registerType(sw::TypeRegistry& registry) {
    registry.add<WaterFiller>("WaterFiller")
        .staticVar("Instance", &Instance)
        .field("filler", &WaterFiller::filler)
        .field<int>("fillingsand", &WaterFiller::fillingsand)
        .op("FillingSand", &WaterFiller::FillingSand)
        .validate([](const WaterFiller& counter) {
            return GroundCheck::unset({{"filler", bool(counter.filler), "the water has no bar to fill"}});
        });
}

void WaterFiller::start() {
    Instance = this;
    // Discards a count loaded from scene data, so each start begins at zero.
    fillingsand = 0;
}

void WaterFiller::FillingSand() {
    ++fillingsand;
    addToBar(filler, barPerUnit);
    // Stays true for later units too; completeMission ignores them once the mission has ended.
    if (fillingsand > unitsBeforeCompletion) {
        completeMission();
    }
}

} // namespace sitework
