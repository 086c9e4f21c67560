/*
 * Fills a form while a collider tagged Dest is inside its trigger. Each entry reports one pour to
 * ConcreateMachineController::Instance, and each step of contact raises the surface, so the count
 * follows entries and the height follows time.
 */
#include "missions/ground/IncreaseCement.h"

#include "missions/ground/ConcreateMachineController.h"
#include "missions/ground/GroundCheck.h"
#include "platform/physics/Collider.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

namespace {

constexpr float fullHeight = -0.2f;
constexpr float riseSpeed = 0.7f;

} // namespace

void IncreaseCement::registerType(sw::TypeRegistry& registry) {
    registry.add<IncreaseCement>("IncreaseCement")
        .field("child", &IncreaseCement::child)
        .validate([](const IncreaseCement& form) {
            return GroundCheck::both(GroundCheck::childrenNeeded(form, 1),
                                     GroundCheck::counterInLevel(form, {"ConcreateMachineController"}));
        });
}

void IncreaseCement::start() {
    if (sw::Transform* surface = transform().child(0)) {
        // The first child replaces a reference set in the designer data.
        child = surface->gameObject();
    }
}

// The form loses its tag at the first pour (the pour stream no longer sees it); later pours still count.
void IncreaseCement::onTriggerEnter(sw::Collider& other) {
    if (!other.gameObject().compareTag("Dest")) {
        return;
    }
    slot_.report(*this, {ConcreateMachineController::Instance.get()});
    // The handler above tests the other object's tag, not the form's own, which is why later pours
    // still get through.
    gameObject().setTag("Untagged");
}

void IncreaseCement::onTriggerStay(sw::Collider& other) {
    if (!other.gameObject().compareTag("Dest") || !child) {
        return;
    }
    sw::Transform& surface = child->transform();
    const sw::Vec3 at = surface.localPosition();
    // The height is tested before the move, so the last step may end slightly above the limit:
    // with steps of 0.02 seconds, -0.205 becomes -0.191.
    if (at.y < fullHeight) {
        surface.setLocalPosition({at.x, at.y + riseSpeed * world().time().deltaTime(), at.z});
    }
}

} // namespace sitework
