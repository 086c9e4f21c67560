#pragma once

#include "platform/Component.h"

namespace sw {

class TypeRegistry;

// Marks the ears of the scene (usually on the camera). Its volume is the world's,
// world().audio().listenerVolume, so it stays set across scene loads.
class AudioListener : public Component {
public:
    static void registerType(TypeRegistry& registry);
};

} // namespace sw
