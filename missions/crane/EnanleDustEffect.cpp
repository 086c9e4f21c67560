/*
 * Switches an object on and off by the presence of a tagged collider.
 */
#include "missions/crane/EnanleDustEffect.h"

#include "machines/MachinePanels.h"
#include "platform/physics/Collider.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void EnanleDustEffect::registerType(sw::TypeRegistry& registry) {
    registry.add<EnanleDustEffect>("EnanleDustEffect").field("objectEnable", &EnanleDustEffect::objectEnable);
}

void EnanleDustEffect::onTriggerStay(sw::Collider& other) {
    if (other.gameObject().compareTag("StratEffect")) {
        MachinePanels::setShown(objectEnable, true);
    }
}

void EnanleDustEffect::onTriggerExit(sw::Collider& other) {
    // With two such parts inside, one leaving hides the effect until the other's next stay call
    // shows it again.
    if (other.gameObject().compareTag("StratEffect")) {
        MachinePanels::setShown(objectEnable, false);
    }
}

} // namespace sitework
