#include "platform/events/HoldAxis.h"

#include "platform/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/World.h"

#include <algorithm>

namespace sw {

void HoldAxis::registerType(TypeRegistry& registry) {
    registry.add<HoldAxis>("HoldAxis")
        .field("button", &HoldAxis::button)
        .field("axis", &HoldAxis::axis)
        .field("value", &HoldAxis::value);
}

void HoldAxis::update() {
    if (!button || !button->pressed()) {
        letGo();
        return;
    }
    world().input().setAxis(axis, std::clamp(value, -1.0f, 1.0f)); // an axis never goes past full
    holding_ = true;
}

// Clears only while this arrow holds the axis, so idle arrows leave a tilt or the other arrows alone.
void HoldAxis::letGo() {
    if (!holding_) {
        return;
    }
    world().input().clearAxis(axis);
    holding_ = false;
}

} // namespace sw
