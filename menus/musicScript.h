#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// The music holder: one object kept across scene loads; a copy arriving with a later scene removes itself.
class musicScript : public sw::Component {
public:
    static musicScript* Instance() { return instance.get(); }

    static void registerType(sw::TypeRegistry& registry);

    void awake() override;

private:
    static sw::Ref<musicScript> instance;
};

} // namespace sitework
