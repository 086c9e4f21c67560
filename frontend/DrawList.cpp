/*
 * Sorts the world's live, enabled components into one list per kind for drawing and sound. Each
 * gather() starts from empty lists and walks the objects in world order, which the lists keep.
 * They hold plain pointers that own nothing, so they must be gathered again once components may
 * have gone.
 */
#include "frontend/DrawList.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/VehicleController.h"
#include "platform/render/Cable.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/World.h"

namespace sw {

namespace {

// Returns whether the component matched, so the chain in gather() stops at the first fitting list
// and a component never lands in two.
template <class T>
bool take(Component* component, std::vector<T*>& into) {
    if (auto* match = dynamic_cast<std::remove_const_t<T>*>(component)) {
        into.push_back(match);
        return true;
    }
    return false;
}

} // namespace

void DrawList::gather(const World& world) {
    renderers.clear();
    cameras.clear();
    vehicles.clear();
    canvases.clear();
    sounds.clear();
    particles.clear();
    trails.clear();
    cables.clear();
    for (const auto& object : world.objects()) {
        if (object->destroying() || !object->activeInHierarchy()) {
            continue;
        }
        for (const auto& held : object->components()) {
            Component* component = held.get();
            if (component->destroyed() || !component->enabled()) {
                continue;
            }
            take(component, renderers) || take(component, cameras) || take(component, vehicles) ||
                take(component, canvases) || take(component, sounds) || take(component, particles) ||
                take(component, trails) || take(component, cables);
        }
    }
}

} // namespace sw
