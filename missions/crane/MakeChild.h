#pragma once

#include "platform/Component.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// A stone carrier: stones (tagged "stones") that come into it ride along until they fall out.
class MakeChild : public sw::Component {
public:
    static void registerType(sw::TypeRegistry& registry);

    void onTriggerEnter(sw::Collider& other) override;
    void onTriggerExit(sw::Collider& other) override;
};

} // namespace sitework
