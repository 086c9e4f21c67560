#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// Shows an effect while a working part (tagged "StratEffect") stays in its trigger.
class EnanleDustEffect : public sw::Component {
public:
    sw::Ref<sw::GameObject> objectEnable;

    static void registerType(sw::TypeRegistry& registry);

    void onTriggerStay(sw::Collider& other) override;
    void onTriggerExit(sw::Collider& other) override;
};

} // namespace sitework
