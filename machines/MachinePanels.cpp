#include "machines/MachinePanels.h"

#include "platform/GameObject.h"

void MachinePanels::setShown(const sw::Ref<sw::GameObject>& object, bool shown) {
    if (sw::GameObject* target = object.get()) {
        target->setActive(shown);
    }
}
