#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>

namespace sw {

class Button;
class TypeRegistry;

// An on-screen arrow: while its press-and-hold button is down, the input axis holds the designer's value, as
// the arrow keys would; on release the axis follows the keys again.
class HoldAxis : public Component {
public:
    Ref<Button> button;
    std::string axis = "Vertical";
    float value = 1.0f;

    void update() override;
    void onDisable() override { letGo(); }

    static void registerType(TypeRegistry& registry);

private:
    void letGo();

    bool holding_ = false; // this arrow set the axis and has not cleared it yet
};

} // namespace sw
