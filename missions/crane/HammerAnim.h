#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class Text;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The hammer's swing and the temple count: content calls HitTrue and HitFalse around the striking part of
// the swing, and only then does the hammer break anything.
class HammerAnim : public sw::Component {
public:
    sw::Ref<sw::GameObject> TempleAreaPanel; // the temple counter panel
    sw::Ref<sw::Text> count;                 // the temples destroyed

    static bool IsHit;       // the hammer is striking
    static int DestroyCount; // temples destroyed
    static sw::Ref<HammerAnim> instance;

    static void registerType(sw::TypeRegistry& registry);

    void awake() override;
    void start() override;

    void UpdateCount();
    void HitTrue();
    void HitFalse();
};

} // namespace sitework
