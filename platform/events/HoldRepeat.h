#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Binding.h"

#include <vector>

namespace sw {

class Button;
class TypeRegistry;

// A held button's repeated call: while its press-and-hold button is down, the bindings fire at once and then
// every `interval` seconds of game time (a water tanker's spray, a cutter's blade). Paused, nothing fires.
class HoldRepeat : public Component {
public:
    Ref<Button> button;
    float interval = 0.1f; // 0 for every frame
    std::vector<ClickBinding> onHold;

    void update() override;

    static void registerType(TypeRegistry& registry);

private:
    void fire() const;

    float untilNext_ = 0.0f; // game time until the next call while held
};

} // namespace sw
