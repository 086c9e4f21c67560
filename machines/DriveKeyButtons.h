#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class Button;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The keyboard's driving keys hold the on-screen driving buttons of the drivable trucks and cars.
class DriveKeyButtons : public sw::Component {
public:
    sw::Ref<sw::Button> raceButton;
    sw::Ref<sw::Button> brakeButton;
    sw::Ref<sw::Button> leftButton;
    sw::Ref<sw::Button> rightButton;
    sw::Ref<sw::Button> nitroButton;

    static void registerType(sw::TypeRegistry& registry);

    void update() override;

private:
    void follow(const sw::Ref<sw::Button>& button, const char* key, const char* otherKey) const;
};

} // namespace sitework
