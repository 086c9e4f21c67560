#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The hammer head: a piece of a temple (tagged "drop") it meets while the hammer strikes breaks off and costs
// its temple a hit point; met outside the strike it stays.
class HammerTrigger : public sw::Component {
public:
    sw::Ref<sw::GameObject> DestroyParti;   // the dust effect template
    sw::Ref<sw::GameObject> ParticelEffect; // the last dust made
    float size = 0.0f;                      // the scale of the last piece knocked off

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void onTriggerEnter(sw::Collider& other) override;

private:
    static constexpr float dustSeconds = 1.0f;
    static constexpr float pieceSeconds = 1.0f;
};

} // namespace sitework
