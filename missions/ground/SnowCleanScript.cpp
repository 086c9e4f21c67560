/*
 * Fills the material bar while the truck drives over the area tagged "Respawn". The trigger steps
 * keep ispark, the per-frame step adds to the bar while that flag is set and the truck is fast
 * enough, and a stay step that finds the bar full completes the mission.
 */
#include "missions/ground/SnowCleanScript.h"

#include "career/Mission.h"
#include "missions/ground/GroundCheck.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/World.h"

namespace sitework {

namespace {

constexpr float clearingSpeed = 1.0f; // the truck must move faster than this, in metres per second

} // namespace

void SnowCleanScript::registerType(sw::TypeRegistry& registry) {
    registry.add<SnowCleanScript>("SnowCleanScript")
        .field("ispark", &SnowCleanScript::ispark)
        .field("isComplete", &SnowCleanScript::isComplete)
        .field("filler", &SnowCleanScript::filler)
        .field("val", &SnowCleanScript::val)
        .field("rb", &SnowCleanScript::rb)
        .validate([](const SnowCleanScript& truck) {
            return GroundCheck::unset(
                {{"rb", bool(truck.rb), "the truck's speed cannot be read, so nothing is cleared"}});
        });
}

void SnowCleanScript::start() {
    Mission::useBar(Mission::Bar::Material, filler);
}

// Standing still clears nothing, and leaving the area keeps the bar where it is.
void SnowCleanScript::update() {
    // A speed of exactly 1.0 does not count. With val at 0.05 an empty bar takes about 20 s of
    // driving, and time spent slower adds nothing.
    if (ispark && rb && rb->speed() > clearingSpeed && filler) {
        filler->setFillAmount(filler->fillAmount() + val * world().time().deltaTime());
    }
}

void SnowCleanScript::onTriggerStay(sw::Collider& other) {
    world().log().info("stay");
    if (!other.gameObject().compareTag("Respawn")) {
        return;
    }
    ispark = true;
    // Completion is tested in the stay step, so the truck must still be in the area once the bar
    // is full. isComplete keeps the following stay steps from completing again.
    if (filler && filler->fillAmount() == 1.0f && !isComplete) {
        isComplete = true;
        Mission::complete(Mission::Completion::EveryCall);
    }
}

void SnowCleanScript::onTriggerExit(sw::Collider& other) {
    if (other.gameObject().compareTag("Respawn")) {
        ispark = false;
    }
}

} // namespace sitework
