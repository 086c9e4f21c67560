/*
 * Reports an object's arrival in a collider tagged "Area" to the mission controller, and shows the
 * counter panel at start.
 */
#include "missions/ground/TreeScript.h"

#include "career/GamePlayScript.h"
#include "platform/physics/Collider.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "platform/World.h"

void TreeScript::registerType(sw::TypeRegistry& registry) {
    registry.add<TreeScript>("TreeScript");
}

void TreeScript::start() {
    GamePlayScript* controller = GamePlayScript::instance.get();
    if (!controller) {
        return;
    }
    // The total is fixed text, not a count of the trees present; several trees starting just write
    // the same words again.
    if (controller->TotalobjectsCounterText) {
        controller->TotalobjectsCounterText->setText("/ 3");
    }
    if (controller->CountObjectPanel) {
        controller->CountObjectPanel->setActive(true);
    }
}

// The tree stays where it was brought; only its counting ends.
void TreeScript::onTriggerEnter(sw::Collider& other) {
    if (!other.gameObject().compareTag("Area")) {
        return;
    }
    if (GamePlayScript* controller = GamePlayScript::instance.get()) {
        controller->CheckTreeCount();
    }
    // Destroying the component, not its object, means that entering the area again cannot count
    // the tree twice.
    world().destroy(*this);
}
