/*
 * Keeps the first music object alive across scenes and applies the stored music setting to it.
 */
#include "menus/musicScript.h"

#include "menus/MusicSettingsScript.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

sw::Ref<musicScript> musicScript::instance;

void musicScript::registerType(sw::TypeRegistry& registry) {
    registry.add<musicScript>("musicScript").staticVar("instance", &instance);
}

void musicScript::awake() {
    if (instance && instance.get() != this) {
        // Leaves before `instance` is replaced, so the surviving holder keeps its place.
        world().destroy(gameObject());
        return;
    }
    instance = this;
    world().dontDestroyOnLoad(gameObject());
    MusicSettingsScript::applyStoredMusic(world());
}

} // namespace sitework
