#pragma once

#include "platform/Ref.h"
#include "platform/World.h"

#include <string>
#include <utility>

namespace sitework {

// Service notifications for a component: each acts only while the component is alive, so one that arrives
// after its scene went is dropped.
template <class T, class Act>
auto whileAlive(T& component, Act act) {
    return [self = sw::Ref<T>(&component), act = std::move(act)](const auto&... args) {
        if (T* target = self.get()) {
            act(*target, args...);
        }
    };
}

// A notification that only goes to the debug log; a message that comes with it follows the text.
template <class T>
auto logWhileAlive(T& component, std::string text) {
    return whileAlive(component, [text = std::move(text)](T& target, const auto&... message) {
        target.world().log().info((text + ... + message));
    });
}

} // namespace sitework
