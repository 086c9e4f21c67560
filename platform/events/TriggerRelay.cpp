/*
 * Fires a list of bindings when a matching collider enters.
 */
#include "platform/events/TriggerRelay.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/TypeRegistry.h"

namespace sw {

void TriggerRelay::registerType(TypeRegistry& registry) {
    registry.add<TriggerRelay>("TriggerRelay")
        .field("tag", &TriggerRelay::tag)
        .field("once", &TriggerRelay::once)
        .field("onEnter", &TriggerRelay::onEnter);
}

void TriggerRelay::onTriggerEnter(Collider& other) {
    // An entry with the wrong tag leaves before fired_ is set, so it does not use up the single
    // firing.
    if ((once && fired_) || (!tag.empty() && other.gameObject().tag() != tag)) {
        return;
    }
    fired_ = true;
    for (const ClickBinding& binding : onEnter) {
        binding.fire();
    }
}

} // namespace sw
