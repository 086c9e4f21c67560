#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <vector>

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The settings panel's graphics-quality choices and master-volume slider.
class SettingScript : public sw::Component {
public:
    // One tick mark per quality choice 0, 1, 2.
    std::vector<sw::Ref<sw::GameObject>> CheckMarks;

    static void registerType(sw::TypeRegistry& registry);

    void SetGameQuality(int no);
    void HideAllChcks();
    // Bound to the volume slider's value-changed event.
    void SetSound(float slider);
};

} // namespace sitework
