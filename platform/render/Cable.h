#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/Material.h"

namespace sw {

class GameObject;
class TypeRegistry;

// A rope, cable or chain drawn from this object to `to`, however the two move: a crane's hook on its wire.
// It is looks only; what holds the load is the rig's joints.
class Cable : public Component {
public:
    Ref<GameObject> to;
    float width = 0.05f; // metres
    Material material{"Cable", Color{0.12f, 0.12f, 0.13f, 1.0f}};

    static void registerType(TypeRegistry& registry);
};

} // namespace sw
