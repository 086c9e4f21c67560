#include "career/ObjectiveScript.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void ObjectiveScript::registerType(sw::TypeRegistry& registry) {
    registry.add<ObjectiveScript>("ObjectiveScript")
        .field("ObjDialouge", &ObjectiveScript::ObjDialouge)
        .field("controls", &ObjectiveScript::controls)
        .op("OKClicked", &ObjectiveScript::OKClicked);
}

void ObjectiveScript::start() {
    world().time().setScale(0.0f);
}

void ObjectiveScript::OKClicked() {
    world().time().setScale(1.0f);
    if (controls) {
        controls->setActive(true);
    }
    if (ObjDialouge) {
        ObjDialouge->setActive(false);
    }
}

} // namespace sitework
