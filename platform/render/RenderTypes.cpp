/*
 * Gathers the registration of the eight drawing components in one call, so that a registry learns
 * them together. Each component describes itself in its own registerType; a new one has to be
 * added here to be registered along with them.
 */
#include "platform/render/RenderTypes.h"

#include "platform/render/Animator.h"
#include "platform/render/Cable.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraAnchor.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/TypeRegistry.h"

namespace sw {

void registerRenderTypes(TypeRegistry& registry) {
    Camera::registerType(registry);
    CameraAnchor::registerType(registry);
    FollowCamera::registerType(registry);
    Renderer::registerType(registry);
    Animator::registerType(registry);
    ParticleSystem::registerType(registry);
    TrailRenderer::registerType(registry);
    Cable::registerType(registry);
}

} // namespace sw
