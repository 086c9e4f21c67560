#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <string>

namespace sw {
class GameObject;
class Text;
class TypeRegistry;
} // namespace sw

namespace sitework {

// Types a text letter by letter, then offers the button that dismisses it.
class PlayText : public sw::Component {
public:
    sw::Ref<sw::Text> objectiveText;
    std::string _string;
    sw::Ref<sw::GameObject> gotItButton;
    sw::WaitAwaiter wt = sw::waitSeconds(0.05f);

    static void registerType(sw::TypeRegistry& registry);

    void start() override;

private:
    sw::Routine typeText();
};

} // namespace sitework
