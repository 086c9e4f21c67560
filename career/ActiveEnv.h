#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// Switches an environment object on whenever its own object comes on.
class ActiveEnv : public sw::Component {
public:
    sw::Ref<sw::GameObject> Env;

    static void registerType(sw::TypeRegistry& registry);

    void onEnable() override;
};

} // namespace sitework
