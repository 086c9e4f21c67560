#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {

class GameObject;
class TypeRegistry;

// Shows or hides one object when content calls it: a dialog closed by its own button, a panel opened by
// another.
class ActiveSwitch : public Component {
public:
    Ref<GameObject> target;

    void Show();
    void Hide();

    static void registerType(TypeRegistry& registry);
};

} // namespace sw
