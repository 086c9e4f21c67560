#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

class ParentScript;

// Reports every collision of its object to its parent script.
class ChildScript : public sw::Component {
public:
    sw::Ref<ParentScript> parentScript;

    static void registerType(sw::TypeRegistry& registry);

    void onCollisionEnter(const sw::Collision& collision) override;
};

} // namespace sitework
