#include "career/ObjectiveScript.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void ObjectiveScript::registerType(sw::TypeRegistry& registry) {
    registry.add<ObjectiveScript>("ObjectiveScript")
        .field("ObjDialouge", &ObjectiveScript::ObjDialouge)
        .field("controls", &ObjectiveScript::controls)
        .field("TapToBegin", &ObjectiveScript::TapToBegin)
        .op("OKClicked", &ObjectiveScript::OKClicked);
}

void ObjectiveScript::start() {
    world().time().setScale(0.0f);
}

// With a prompt to tap, the world stays still until the tap: no machine moves, no coin is taken and no zone
// is entered before the mission's clock runs.
void ObjectiveScript::OKClicked() {
    if (TapToBegin) {
        TapToBegin->setActive(true);
    } else {
        world().time().setScale(1.0f);
    }
    if (controls) {
        controls->setActive(true);
    }
    if (ObjDialouge) {
        ObjDialouge->setActive(false);
    }
}

} // namespace sitework
