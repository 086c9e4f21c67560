/*
 * Hangs a bar's hook point on the crane's hand when the hand enters its trigger, in career mode
 * only and while the hook is free.
 */
#include "missions/crane/SteelBarPickPoint.h"

#include "career/Mission.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void SteelBarPickPoint::registerType(sw::TypeRegistry& registry) {
    registry.add<SteelBarPickPoint>("SteelBarPickPoint").field("rb", &SteelBarPickPoint::rb);
}

void SteelBarPickPoint::onTriggerEnter(sw::Collider& other) {
    sw::GameObject& hand = other.gameObject();
    // One bar at a time: this hook point stays ready until the hanging bar is placed.
    if (!hand.compareTag("bucket") || !Mission::inCareer() || Mission::hookBusy()) {
        return;
    }
    // Claims the hook, so other points ignore the hand until PlacedBar::place releases it.
    Mission::setHookBusy(true);
    if (sw::AudioSource* hookOn = getComponent<sw::AudioSource>()) {
        hookOn->play();
    }
    transform().setParent(&hand.transform(), true);
    // Zeroed after parenting, so the point sits exactly at the hand's origin.
    transform().setLocalPosition({0, 0, 0});
    if (rb) {
        rb->setIsKinematic(false);
    }
    setEnabled(false);
    if (sw::Transform* marker = transform().child(1)) {
        marker->gameObject().setActive(false);
    }
}

} // namespace sitework
