#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The objective dialog: holds the world still until the player confirms the objective, or, where the mission
// has a tap-to-begin prompt, until the player taps it.
class ObjectiveScript : public sw::Component {
public:
    sw::Ref<sw::GameObject> ObjDialouge;
    sw::Ref<sw::GameObject> controls;
    // Shown when the objective is confirmed; its tap starts the mission and the world.
    sw::Ref<sw::GameObject> TapToBegin;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;

    void OKClicked();
};

} // namespace sitework
