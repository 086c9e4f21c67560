/*
 * Flattens a heap under the roller. An entry reports one pass to RoadRollerScript::Instance
 * through the slot, while each step of contact lowers the heap and raises the flat surface.
 * Counting and movement are independent, so a pass counts however far the heap has sunk.
 */
#include "missions/ground/DescreaseSand.h"

#include "missions/ground/GroundCheck.h"
#include "missions/ground/RoadRollerScript.h"
#include "platform/physics/Collider.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

namespace {

constexpr float flatHeap = -1.63f;
constexpr float sinkSpeed = 1.0f;
constexpr float flatSurface = -0.53f;
constexpr float surfaceSpeed = 0.8f;

void raise(sw::GameObject& part, float by) {
    const sw::Vec3 at = part.transform().localPosition();
    part.transform().setLocalPosition({at.x, at.y + by, at.z});
}

} // namespace

void DescreaseSand::registerType(sw::TypeRegistry& registry) {
    registry.add<DescreaseSand>("DescreaseSand")
        .field("child1", &DescreaseSand::child1)
        .field("child2", &DescreaseSand::child2)
        .validate([](const DescreaseSand& heap) {
            return GroundCheck::both(GroundCheck::childrenNeeded(heap, 2),
                                     GroundCheck::counterInLevel(heap, {"RoadRollerScript"}));
        });
}

void DescreaseSand::start() {
    if (sw::Transform* heap = transform().child(0)) {
        // The order of the children matters: the first one sinks and the second one rises, and
        // both replace references set in the designer data.
        child1 = heap->gameObject();
    }
    if (sw::Transform* surface = transform().child(1)) {
        child2 = surface->gameObject();
    }
}

// A second pass over a flattened heap counts again.
void DescreaseSand::onTriggerEnter(sw::Collider& other) {
    if (other.gameObject().compareTag("Roller")) {
        slot_.report(*this, {RoadRollerScript::Instance.get()});
    }
}

void DescreaseSand::onTriggerStay(sw::Collider& other) {
    // The heap's limit ends the whole step, so the surface stops rising as well once the heap is
    // at -1.63 or lower.
    if (!other.gameObject().compareTag("Roller") || !child1 ||
        child1->transform().localPosition().y <= flatHeap) {
        return;
    }
    const float deltaTime = world().time().deltaTime();
    // A step of 0.02 seconds lowers the heap by 0.02 and raises the surface by 0.016.
    raise(*child1, -sinkSpeed * deltaTime);
    if (child2 && child2->transform().localPosition().y < flatSurface) {
        raise(*child2, surfaceSpeed * deltaTime);
    }
}

} // namespace sitework
