/*
 * Switches the active state of an optional object, doing nothing when the reference is empty.
 */
#include "machines/MachinePanels.h"

#include "platform/GameObject.h"

namespace sitework {

void MachinePanels::setShown(const sw::Ref<sw::GameObject>& object, bool shown) {
    if (sw::GameObject* target = object.get()) {
        target->setActive(shown);
    }
}

} // namespace sitework
