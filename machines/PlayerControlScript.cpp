/*
 * Moves an object directly through its transform from two input axes: Vertical drives the walk and
 * Horizontal feeds the turn. Both are scaled by frame time, so the pace does not depend on the
 * frame rate. The two speeds default to 0, so the object stays put until they are set.
 */
#include "machines/PlayerControlScript.h"

#include "platform/physics/Rigidbody.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <fmt/format.h>

namespace sitework {

void PlayerControlScript::registerType(sw::TypeRegistry& registry) {
    registry.add<PlayerControlScript>("PlayerControlScript")
        .field("rb", &PlayerControlScript::rb)
        .field("speed", &PlayerControlScript::speed)
        .field("turnSpeed", &PlayerControlScript::turnSpeed);
}

void PlayerControlScript::start() {
    rb = getComponent<sw::Rigidbody>();
}

// Forward is the world's z, whichever way the object faces.
void PlayerControlScript::update() {
    const sw::Input& input = world().input();
    const float h = input.axis("Horizontal");
    const float v = input.axis("Vertical");
    world().log().info(fmt::format("{}", h));
    const float dt = world().time().deltaTime();
    // With speed 3 and the axis at 0.5, a frame of 0.02 s moves it 0.03 along z; a negative axis
    // walks it backwards.
    transform().translate({0.0f, 0.0f, v * dt * speed}, sw::Space::World);
    const sw::Quat q = transform().rotation();
    transform().rotate(sw::Vec3{q.x, h, q.z} * (turnSpeed * dt), sw::Space::Self);
}

} // namespace sitework
