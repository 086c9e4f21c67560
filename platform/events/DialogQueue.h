#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <vector>

namespace sw {

class GameObject;
class TypeRegistry;

// One of the designer's dialogs on screen at a time: the first of the list that is up stays, one that comes
// up with it waits hidden, and comes back once those before it have closed (the offers after the privacy
// notice).
class DialogQueue : public Component {
public:
    std::vector<Ref<GameObject>> dialogs; // the foremost first

    void lateUpdate() override;

    static void registerType(TypeRegistry& registry);

private:
    bool waiting(const GameObject& dialog) const;

    std::vector<Ref<GameObject>> waiting_; // hidden by this queue, to come back
};

} // namespace sw
