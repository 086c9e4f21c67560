#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// A bomb that content sets in place of its marker.
class BombScript : public sw::Component {
public:
    sw::Ref<sw::GameObject> Bomb;
    sw::Ref<sw::GameObject> Point;

    static void registerType(sw::TypeRegistry& registry);

    void ActiveBomb();
};

} // namespace sitework
