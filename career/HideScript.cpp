/*
 * Start requests HideFun by name with a delay of 2.0, and HideFun deactivates the whole object,
 * not just this component.
 */
#include "career/HideScript.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void HideScript::registerType(sw::TypeRegistry& registry) {
    registry.add<HideScript>("HideScript").op("HideFun", &HideScript::HideFun);
}

void HideScript::start() {
    invoke("HideFun", 2.0f);
}

void HideScript::HideFun() {
    gameObject().setActive(false);
}

} // namespace sitework
