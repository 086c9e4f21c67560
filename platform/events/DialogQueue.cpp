#include "platform/events/DialogQueue.h"

#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"

#include <algorithm>

namespace sw {

void DialogQueue::registerType(TypeRegistry& registry) {
    registry.add<DialogQueue>("DialogQueue").field("dialogs", &DialogQueue::dialogs);
}

bool DialogQueue::waiting(const GameObject& dialog) const {
    return std::any_of(waiting_.begin(), waiting_.end(),
                       [&](const Ref<GameObject>& w) { return w.get() == &dialog; });
}

// At the end of the frame, before it is drawn, so a dialog that came up under another is never seen.
void DialogQueue::lateUpdate() {
    std::erase_if(waiting_, [](const Ref<GameObject>& w) { return !w || w->destroying(); });
    bool oneUp = false;
    for (const Ref<GameObject>& dialog : dialogs) {
        if (!dialog || !dialog->activeSelf()) {
            continue;
        }
        if (!oneUp) {
            oneUp = true;
            continue;
        }
        dialog->setActive(false);
        if (!waiting(*dialog)) {
            waiting_.emplace_back(dialog.get());
        }
    }
    if (oneUp) {
        return;
    }
    // None is up: the foremost of those waiting comes back.
    for (const Ref<GameObject>& dialog : dialogs) {
        if (dialog && waiting(*dialog)) {
            std::erase_if(waiting_, [&](const Ref<GameObject>& w) { return w.get() == dialog.get(); });
            dialog->setActive(true);
            return;
        }
    }
}

} // namespace sw
