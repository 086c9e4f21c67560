#pragma once

#include "platform/Component.h"
#include "platform/ui/Binding.h"

#include <string>
#include <vector>

namespace sw {

class Collider;
class TypeRegistry;

// A level event on a trigger: when a collider of the chosen tag enters this object's trigger, the designer's
// bindings fire (a bomb planted on its spot, a machine at a gate).
class TriggerRelay : public Component {
public:
    std::string tag;  // the tag the entering collider's object must carry; empty for any
    bool once = true; // fire on the first such entry only
    std::vector<ClickBinding> onEnter;

    void onTriggerEnter(Collider& other) override;

    static void registerType(TypeRegistry& registry);

private:
    bool fired_ = false;
};

} // namespace sw
