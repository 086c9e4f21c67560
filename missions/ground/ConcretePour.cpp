/*
 * Runs the pouring stream by tag: the stream object is switched on in every physics step over an
 * active barPos mark and off when a barPos object leaves the trigger.
 */
#include "missions/ground/ConcretePour.h"

#include "missions/ground/GroundCheck.h"
#include "platform/physics/Collider.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void ConcretePour::registerType(sw::TypeRegistry& registry) {
    registry.add<ConcretePour>("ConcretePour")
        .field("objectEnable", &ConcretePour::objectEnable)
        .validate([](const ConcretePour& chute) {
            return GroundCheck::unset(
                {{"objectEnable", bool(chute.objectEnable), "the chute has no stream to pour"}});
        });
}

void ConcretePour::onTriggerStay(sw::Collider& other) {
    const sw::GameObject& mark = other.gameObject();
    // Testing on every step also catches a mark that becomes active while the chute is already
    // over it.
    if (mark.compareTag("barPos") && mark.activeInHierarchy() && objectEnable) {
        objectEnable->setActive(true);
    }
}

void ConcretePour::onTriggerExit(sw::Collider& other) {
    if (other.gameObject().compareTag("barPos") && objectEnable) {
        objectEnable->setActive(false);
    }
}

} // namespace sitework
