/*
 * Gives each temple its piece size and turns its collapse into mission progress. The hits arrive
 * through the inherited UpdateHealth, and the tally lives in HammerAnim::DestroyCount, shared by
 * the temples.
 */
#include "missions/crane/DestroyTemple.h"

#include "machines/MachinePanels.h"
#include "missions/crane/HammerAnim.h"
#include "missions/crane/PlacementCounter.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/World.h"

namespace sitework {

void DestroyTemple::registerType(sw::TypeRegistry& registry) {
    addTargetFields(registry.add<DestroyTemple>("DestroyTemple"))
        .field("size", &DestroyTemple::size)
        .field("MinSize", &DestroyTemple::MinSize)
        .field("MaxSize", &DestroyTemple::MaxSize)
        .field("TransparentObj", &DestroyTemple::TransparentObj);
}

void DestroyTemple::start() {
    // Drawn once, replacing any value from content; HammerTrigger reads it for each piece it
    // knocks off this temple.
    size = world().random().range(MinSize, MaxSize);
    PlacementCounter::show("/ 3");
}

void DestroyTemple::onTriggerEnter(sw::Collider& other) {
    if (other.gameObject().compareTag("Player")) {
        MachinePanels::setShown(TransparentObj, false);
    }
}

void DestroyTemple::Demolish(sw::GameObject&) {
    collapse({.effect = true, .minDelay = 2.0f, .maxDelay = 3.5f, .dust = false});
    // Raised before UpdateCount, which writes this number to the label.
    ++HammerAnim::DestroyCount;
    if (HammerAnim* counter = HammerAnim::instance.get()) {
        counter->UpdateCount();
    }
    // Equality makes the third collapse the one that completes.
    if (HammerAnim::DestroyCount == temples) {
        completeMission();
    }
    disableFirstCollider();
}

} // namespace sitework
