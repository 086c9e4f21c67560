#pragma once

#include "platform/Component.h"
#include "platform/ui/Binding.h"

#include <functional>
#include <vector>

namespace sw {

class TypeRegistry;

// A button the player taps, or holds (throttle, brake): clicks reach its bindings and listeners only while it
// is interactable and active on screen.
class Button : public Component {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);

    // Code-side click handlers, called after the scene's bindings. Template copies do not take them along.
    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    const std::vector<ClickBinding>& bindings() const { return onClick_; }

    // A tap: selects this button's object, then calls the bindings and the listeners. False when the button
    // does not react (not interactable, disabled or inactive).
    bool click();

    // Press and hold: down while the pointer (or a key standing in for it) is held on the button. A button
    // that stops being usable lets go.
    bool pressed() const { return pressed_; }
    bool press();
    void release() { pressed_ = false; }

    void onDisable() override { release(); }

    static void registerType(TypeRegistry& registry);

private:
    bool reacts() const { return interactable_ && isActiveAndEnabled(); }

    bool interactable_ = true;
    std::vector<ClickBinding> onClick_;
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
};

} // namespace sw
