/*
 * Counts loads thrown into a bed and raises its surface. Each entry of a Dest collider reports to
 * the career or free-mode counter and starts a MoveUp routine, which works on after the trigger
 * event has returned. The routine that fills the bed switches off its collider, which ends the
 * counting.
 */
#include "missions/ground/IncreaseSand.h"

#include "missions/ground/GroundCheck.h"
#include "missions/ground/SandFillerFreeMode.h"
#include "missions/ground/SandFillerScript.h"
#include "platform/physics/BoxCollider.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

namespace {

constexpr float fullSandHeight = 0.26f;
constexpr float sandRiseSpeed = 0.7f;
constexpr float riseWait = 0.01f;

} // namespace

void IncreaseSand::registerType(sw::TypeRegistry& registry) {
    registry.add<IncreaseSand>("IncreaseSand")
        .field("child", &IncreaseSand::child)
        .field("col", &IncreaseSand::col)
        .validate([](const IncreaseSand& bed) {
            return GroundCheck::both(
                GroundCheck::childrenNeeded(bed, 1),
                GroundCheck::counterInLevel(bed, {"SandFillerScript", "SandFillerFreeMode"}));
        });
}

void IncreaseSand::start() {
    if (sw::Transform* surface = transform().child(0)) {
        child = surface->gameObject();
    }
    // Kept so that MoveUp can switch the bed's own trigger off.
    col = getComponent<sw::BoxCollider>();
}

// Every entry counts and starts one more rise, so several may run at once. Free-mode beds count in free
// mode's counter when the scene has no career one.
void IncreaseSand::onTriggerEnter(sw::Collider& other) {
    if (!other.gameObject().compareTag("Dest")) {
        return;
    }
    slot_.report(*this, {SandFillerScript::Instance.get(), SandFillerFreeMode::Instance.get()});
    startRoutine(MoveUp());
}

sw::Routine IncreaseSand::MoveUp() {
    // Height is read afresh after each wait, because another running rise may have moved the
    // surface; once one fills the bed, the others end here too.
    while (child && child->transform().localPosition().y < fullSandHeight) {
        sw::Transform& surface = child->transform();
        const sw::Vec3 at = surface.localPosition();
        surface.setLocalPosition({at.x, at.y + sandRiseSpeed * world().time().deltaTime(), at.z});
        // Tested after the move, so the filling pass itself closes the bed: with a frame of 0.02
        // seconds, 0.25 becomes 0.264 and the collider goes off.
        if (surface.localPosition().y >= fullSandHeight && col) {
            col->setEnabled(false);
        }
        co_await sw::waitSeconds(riseWait);
    }
    co_await sw::nextFrame();
}

} // namespace sitework
