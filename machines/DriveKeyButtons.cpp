/*
 * Turns key changes into presses and releases of the on-screen driving buttons, so keyboard
 * driving takes the same route as the buttons themselves. Each frame update() hands every button
 * with its pair of keys to follow(), which keeps no state and acts only on the frame a key goes
 * down or up.
 */
#include "machines/DriveKeyButtons.h"

#include "platform/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/World.h"

namespace sitework {

void DriveKeyButtons::registerType(sw::TypeRegistry& registry) {
    registry.add<DriveKeyButtons>("DriveKeyButtons")
        .field("raceButton", &DriveKeyButtons::raceButton)
        .field("brakeButton", &DriveKeyButtons::brakeButton)
        .field("leftButton", &DriveKeyButtons::leftButton)
        .field("rightButton", &DriveKeyButtons::rightButton)
        .field("nitroButton", &DriveKeyButtons::nitroButton);
}

void DriveKeyButtons::update() {
    follow(raceButton, "W", "UpArrow");
    follow(brakeButton, "S", "DownArrow");
    follow(leftButton, "A", "LeftArrow");
    follow(rightButton, "D", "RightArrow");
    // Nitro has a single key, passed twice because follow() takes a pair.
    follow(nitroButton, "F", "F");
}

// Either key going down presses the button and either going up lets it go, whatever the other key does.
void DriveKeyButtons::follow(const sw::Ref<sw::Button>& button, const char* key, const char* otherKey) const {
    sw::Button* held = button.get();
    if (!held) {
        return;
    }
    const sw::Input& input = world().input();
    // Down is tested first: if one key goes down in the frame the other goes up, the button is
    // pressed and not released.
    if (input.keyDown(key) || input.keyDown(otherKey)) {
        held->press();
    } else if (input.keyUp(key) || input.keyUp(otherKey)) {
        held->release();
    }
}

} // namespace sitework
