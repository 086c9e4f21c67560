#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <vector>

namespace sw {

class GameObject;
class TypeRegistry;

// Shows the designer's objects while this one is active and hides them when it goes inactive: a mission's own
// bar or panel, shown only while that mission's content is on. With `hides` the other way round: the walker
// off the site while the controls of a vehicle taken are up.
class ShowWhileActive : public Component {
public:
    std::vector<Ref<GameObject>> objects;
    bool hides = false;

    void onEnable() override { show(true); }
    void onDisable() override { show(false); }

    static void registerType(TypeRegistry& registry);

private:
    void show(bool shown);
};

} // namespace sw
