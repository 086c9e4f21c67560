#include "missions/ground/TreeScript.h"

#include "career/Mission.h"
#include "platform/physics/Collider.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "platform/World.h"

namespace sitework {

void TreeScript::registerType(sw::TypeRegistry& registry) {
    registry.add<TreeScript>("TreeScript");
}

void TreeScript::start() {
    Mission::showCounter("/ 3");
}

// The tree stays where it was brought; only its counting ends.
void TreeScript::onTriggerEnter(sw::Collider& other) {
    if (!other.gameObject().compareTag("Area")) {
        return;
    }
    Mission::count(Mission::Counter::Trees);
    world().destroy(*this);
}

} // namespace sitework
