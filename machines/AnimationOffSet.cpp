/*
 * Scrolls the main texture of the renderer found on the same object. The offset is computed afresh
 * from total game time each frame, so no scroll position is kept here.
 */
#include "machines/AnimationOffSet.h"

#include "platform/render/Renderer.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void AnimationOffSet::registerType(sw::TypeRegistry& registry) {
    registry.add<AnimationOffSet>("AnimationOffSet")
        .field("scrollSpeedmove", &AnimationOffSet::scrollSpeedmove)
        .field("meshrenderer", &AnimationOffSet::meshrenderer);
}

void AnimationOffSet::start() {
    // Overwrites the registered field, so a renderer assigned to it beforehand does not survive
    // the start.
    meshrenderer = getComponent<sw::Renderer>();
}

void AnimationOffSet::update() {
    if (meshrenderer) {
        // At the default speed of 0.5, ten seconds of game time give an offset of 5.
        const float offset = static_cast<float>(world().time().time()) * scrollSpeedmove;
        meshrenderer->material().setMainTextureOffset({offset, 0.0f});
    }
}

} // namespace sitework
