/*
 * Switches the referenced object on each time this component is enabled; an unset reference is
 * skipped, and nothing here switches the object off again.
 */
#include "career/ActiveEnv.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void ActiveEnv::registerType(sw::TypeRegistry& registry) {
    registry.add<ActiveEnv>("ActiveEnv").field("Env", &ActiveEnv::Env);
}

void ActiveEnv::onEnable() {
    if (Env) {
        Env->setActive(true);
    }
}

} // namespace sitework
