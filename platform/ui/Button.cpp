#include "platform/ui/Button.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sw {

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) {
        release();
    }
}

bool Button::click() {
    if (!reacts()) {
        return false;
    }
    world().ui().selected = Ref<GameObject>(gameObject());
    // Handlers may change the lists (a screen rebuilding its buttons); this click runs the ones it started
    // with.
    const std::vector<ClickBinding> bindings = onClick_;
    const std::vector<std::function<void()>> listeners = listeners_;
    for (const ClickBinding& binding : bindings) {
        binding.fire();
    }
    for (const auto& listener : listeners) {
        world().guard(*this, "click listener", listener);
    }
    return true;
}

bool Button::press() {
    pressed_ = reacts();
    return pressed_;
}

void Button::registerType(TypeRegistry& registry) {
    registry.add<Button>("Button")
        .field("interactable", &Button::interactable_)
        .field("onClick", &Button::onClick_);
}

} // namespace sw
