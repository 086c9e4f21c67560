#pragma once

#include "platform/Component.h"

#include <string>

namespace sw {

class TypeRegistry;

// Shows a whole number of the settings store in the Text of its object as it stands now, every frame: the
// cash on a mission's screen, right after a reward is paid.
class SettingText : public Component {
public:
    std::string key;

    void lateUpdate() override;

    static void registerType(TypeRegistry& registry);
};

} // namespace sw
