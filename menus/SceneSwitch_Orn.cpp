/*
 * Loads the main menu a set time after the component starts, by scheduling `Switch` under its
 * registered op name; a `time` of 0 asks for no delay.
 */
#include "menus/SceneSwitch_Orn.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void SceneSwitch_Orn::registerType(sw::TypeRegistry& registry) {
    registry.add<SceneSwitch_Orn>("SceneSwitch_Orn")
        .field("time", &SceneSwitch_Orn::time)
        .op("Switch", &SceneSwitch_Orn::Switch);
}

void SceneSwitch_Orn::start() {
    invoke("Switch", static_cast<float>(time));
}

void SceneSwitch_Orn::Switch() {
    world().scenes().loadScene("MainMenu");
}

} // namespace sitework
