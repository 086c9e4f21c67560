#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The objective dialog: holds the world still until the player confirms the objective.
class ObjectiveScript : public sw::Component {
public:
    sw::Ref<sw::GameObject> ObjDialouge;
    sw::Ref<sw::GameObject> controls;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;

    void OKClicked();
};

} // namespace sitework
