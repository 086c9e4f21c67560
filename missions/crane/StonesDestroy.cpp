/*
 * Picks a random piece size for each rock and counts the rock when it is demolished. The count
 * lives in RotateCutter, whose start resets it.
 */
#include "missions/crane/StonesDestroy.h"

#include "career/Mission.h"
#include "missions/crane/PlacementCounter.h"
#include "missions/crane/RotateCutter.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Text.h"
#include "platform/World.h"

namespace sitework {

void StonesDestroy::registerType(sw::TypeRegistry& registry) {
    addTargetFields(registry.add<StonesDestroy>("StonesDestroy"))
        .field("size", &StonesDestroy::size)
        .field("MinSize", &StonesDestroy::MinSize)
        .field("MaxSize", &StonesDestroy::MaxSize);
}

void StonesDestroy::start() {
    size = world().random().range(MinSize, MaxSize);
    // This text is separate from the constant rocks, so the two must change together.
    PlacementCounter::show("/ 2");
}

void StonesDestroy::Demolish(sw::GameObject&) {
    collapse({.effect = true, .minDelay = 2.0f, .maxDelay = 3.5f, .dust = false});
    ++RotateCutter::StonesCount;
    Mission::showCount(RotateCutter::StonesCount);
    // Equality completes the mission at the second rock only; a third would not repeat it.
    if (RotateCutter::StonesCount == rocks) {
        completeMission();
    }
}

} // namespace sitework
