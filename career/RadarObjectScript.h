#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// A destination: makes itself the one the minimap marks.
class RadarObjectScript : public sw::Component {
public:
    sw::Ref<sw::GameObject> helpTrans;
    sw::Ref<sw::GameObject> targetObjs;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void update() override;
};

} // namespace sitework
