#pragma once

#include "platform/Component.h"
#include "platform/ui/Binding.h"

#include <functional>
#include <vector>

namespace sw {

class TypeRegistry;

// A control the player drags along a range: a machine's joint, the master volume.
class Slider : public Component {
public:
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // Always within the range (and whole when asked), whatever was written.
    float value() const { return constrain(value_); }

    // Moves the slider; the bindings and listeners hear of it when the value changes.
    void setValue(float value);
    void setValueWithoutNotify(float value) { value_ = constrain(value); }

    // Code-side handlers of a changed value, called after the scene's bindings.
    void addListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }

    static void registerType(TypeRegistry& registry);

private:
    float constrain(float value) const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    std::vector<ValueBinding> onValueChanged_;
    std::vector<std::function<void(float)>> listeners_;
};

} // namespace sw
