#include "platform/events/HoldRepeat.h"

#include "platform/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/World.h"

namespace sw {

void HoldRepeat::registerType(TypeRegistry& registry) {
    registry.add<HoldRepeat>("HoldRepeat")
        .field("button", &HoldRepeat::button)
        .field("interval", &HoldRepeat::interval)
        .field("onHold", &HoldRepeat::onHold);
}

void HoldRepeat::update() {
    const float delta = world().time().deltaTime();
    if (!button || !button->pressed()) {
        untilNext_ = 0.0f;
        return;
    }
    if (delta <= 0.0f) {
        return;
    }
    if (interval <= 0.0f) {
        fire();
        return;
    }
    // A long frame makes up the calls it spanned, so the rate does not depend on the frame time.
    untilNext_ -= delta;
    while (untilNext_ < 0.0f) {
        fire();
        untilNext_ += interval;
    }
}

void HoldRepeat::fire() const {
    for (const ClickBinding& binding : onHold) {
        binding.fire();
    }
}

} // namespace sw
