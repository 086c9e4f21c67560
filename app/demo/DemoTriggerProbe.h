#pragma once

#include "platform/Component.h"
#include "platform/TypeRegistry.h"

namespace sitework {

// A site gate that notes what drives through it: every trigger enter, stay and exit of its object's
// colliders.
class DemoTriggerProbe : public sw::Component {
public:
    int enters = 0;
    int stays = 0;
    int exits = 0;

    void onTriggerEnter(sw::Collider& other) override;
    void onTriggerStay(sw::Collider& other) override;
    void onTriggerExit(sw::Collider& other) override;

    static void registerType(sw::TypeRegistry& registry);

private:
    void note(const std::string& what, const sw::Collider& other);
};

} // namespace sitework
