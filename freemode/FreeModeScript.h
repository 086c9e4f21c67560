#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// Hands control to the parked vehicle whose trigger the player entered last, from the player on foot or from
// the vehicle driven until then, which stops where it stands.
class FreeModeScript : public sw::Component {
public:
    static constexpr float bodyDelay = 0.1f;

    // --- designer fields and statics, in the designer's order ------------------------------------
    sw::Ref<sw::GameObject> PlayerControls;
    sw::Ref<sw::GameObject> VehicleControls;
    sw::Ref<sw::GameObject> Cam1;
    sw::Ref<sw::GameObject> Cam2;
    sw::Ref<sw::GameObject> Player;
    sw::Ref<sw::GameObject> Dialouge;
    static int VehiclePrice;
    static sw::Ref<sw::GameObject> Vehicle;
    static sw::Ref<sw::GameObject> V_Controls;

    static void registerType(sw::TypeRegistry& registry);

    // The dialog's button: takes the vehicle for its price.
    void SelectVehicle();
    // After a finished video: takes it for nothing.
    void SelectVehicleOnVideo();
    void DeactiveRigidbody();

    // The vehicle chosen in the garage, driven from the start with the common controls and its own.
    void driveFromStart(sw::GameObject& vehicle);

private:
    bool hasCandidate() const;
    void switchToCandidate();
    void followWithCamera(sw::GameObject& vehicle);
    // The vehicle driven until now: it stops and its own controls go.
    void releaseDriven();

    sw::Ref<sw::GameObject> driven_;
    sw::Ref<sw::GameObject> drivenControls_;
};

} // namespace sitework
