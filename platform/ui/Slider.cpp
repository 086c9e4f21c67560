/*
 * Keeps a slider's value in its range and tells the scene's bindings, then the code's listeners,
 * when it changes.
 */
#include "platform/ui/Slider.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>

namespace sw {

float Slider::constrain(float value) const {
    // Ordered ends are a precondition of std::clamp; a range given as 10 to 0 works as 0 to 10.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    if (std::isnan(value)) {
        return low;
    }
    const float clamped = std::clamp(value, low, high);
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::setValue(float value) {
    const float next = constrain(value);
    // Compares with the value as read, not as stored: a stored 5 in a range of 0 to 1 already
    // reads as 1, so setting 1 notifies nobody.
    if (next == this->value()) {
        value_ = next;
        return;
    }
    value_ = next;
    // Copies keep both loops valid when a handler adds or removes listeners.
    const std::vector<ValueBinding> bindings = onValueChanged_;
    const std::vector<std::function<void(float)>> listeners = listeners_;
    for (const ValueBinding& binding : bindings) {
        binding.fire(next);
    }
    for (const auto& listener : listeners) {
        world().guard(*this, "value listener", [&] { listener(next); });
    }
}

void Slider::registerType(TypeRegistry& registry) {
    registry.add<Slider>("Slider")
        .field("minValue", &Slider::minValue_)
        .field("maxValue", &Slider::maxValue_)
        .field("value", &Slider::value_)
        .field("wholeNumbers", &Slider::wholeNumbers_)
        .field("onValueChanged", &Slider::onValueChanged_);
}

} // namespace sw
