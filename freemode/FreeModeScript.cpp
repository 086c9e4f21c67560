/*
 * Moves control, camera and button panels to one vehicle at a time. A parked vehicle's trigger
 * leaves its candidate in the three statics; the dialog's button or a finished video then leads to
 * switchToCandidate, which releases the vehicle driven before, enables the new one and turns the
 * camera to it. driveFromStart is the shorter path for a vehicle created with the scene. driven_
 * remembers the outcome, so the next switch knows what to release.
 */
#include "freemode/FreeModeScript.h"

#include "freemode/GamePlayScriptFreeMode.h"
#include "machines/MachinePanels.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"
#include "platform/render/FollowCamera.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/ProgressKeys.h"

namespace sitework {

// Written together by SelectVehicle when the player enters a trigger. They belong together: a new
// vehicle with an old price would charge the wrong sum.
int FreeModeScript::VehiclePrice = 0;
sw::Ref<sw::GameObject> FreeModeScript::Vehicle;
sw::Ref<sw::GameObject> FreeModeScript::V_Controls;

void FreeModeScript::registerType(sw::TypeRegistry& registry) {
    registry.add<FreeModeScript>("FreeModeScript")
        .field("PlayerControls", &FreeModeScript::PlayerControls)
        .field("VehicleControls", &FreeModeScript::VehicleControls)
        .field("Cam1", &FreeModeScript::Cam1)
        .field("Cam2", &FreeModeScript::Cam2)
        .field("Player", &FreeModeScript::Player)
        .field("Dialouge", &FreeModeScript::Dialouge)
        .staticVar("VehiclePrice", &VehiclePrice)
        .staticVar("Vehicle", &Vehicle)
        .staticVar("V_Controls", &V_Controls)
        .op("SelectVehicle", &FreeModeScript::SelectVehicle)
        .op("SelectVehicleOnVideo", &FreeModeScript::SelectVehicleOnVideo)
        .op("DeactiveRigidbody", &FreeModeScript::DeactiveRigidbody);
}

// The dialog shows the price as a charge, so taking the vehicle pays it.
void FreeModeScript::SelectVehicle() {
    if (!hasCandidate()) {
        return;
    }
    sw::SettingsStore& settings = world().settings();
    const int cash = settings.getInt(ProgressKeys::Cash);
    // Cash equal to the price is enough: 300 buys a vehicle for 300, while 299 shows the notice
    // and leaves cash and vehicle as they were.
    if (cash < VehiclePrice) {
        if (GamePlayScriptFreeMode* controller = GamePlayScriptFreeMode::instance.get()) {
            controller->ShowNoCash();
        }
        return;
    }
    ProgressKeys::takeFromCount(settings, ProgressKeys::Cash, VehiclePrice);
    switchToCandidate();
}

void FreeModeScript::SelectVehicleOnVideo() {
    if (!hasCandidate()) {
        return;
    }
    MachinePanels::setShown(Dialouge, false);
    MachinePanels::setShown(Player, false);
    switchToCandidate();
}

void FreeModeScript::DeactiveRigidbody() {
    sw::GameObject* vehicle = Vehicle.get();
    // The delayed call looks the vehicle up again, so one that is gone by then, or has no body, is
    // passed over.
    if (sw::Rigidbody* body = vehicle ? vehicle->getComponent<sw::Rigidbody>() : nullptr) {
        body->setIsKinematic(false);
    }
}

bool FreeModeScript::hasCandidate() const {
    if (Vehicle) {
        return true;
    }
    world().log().error("FreeModeScript: no vehicle to take; the player has entered no vehicle's trigger");
    return false;
}

void FreeModeScript::driveFromStart(sw::GameObject& vehicle) {
    // Recorded so that the first vehicle taken later can release this one.
    driven_ = vehicle;
    followWithCamera(vehicle);
}

void FreeModeScript::switchToCandidate() {
    // Both callers have passed hasCandidate, which makes this dereference valid; a new caller must
    // do the same.
    sw::GameObject& vehicle = *Vehicle;
    // Must come before driven_ and drivenControls_ are overwritten below, since it reads the
    // previous vehicle from them.
    releaseDriven();
    sw::VehicleController* controller = vehicle.getComponent<sw::VehicleController>();
    if (controller) {
        controller->setEnabled(true);
    }
    // The string is the name under which registerType adds the op, so the two must change
    // together.
    invoke("DeactiveRigidbody", bodyDelay);

    if (GamePlayScriptFreeMode* freeMode = GamePlayScriptFreeMode::instance.get()) {
        // Hidden before V_Controls is shown: the candidate's panel may be one of those four, and
        // the other order would hide it again.
        freeMode->HideAllControls();
    }
    MachinePanels::setShown(V_Controls, true);
    driven_ = vehicle;
    drivenControls_ = V_Controls;

    followWithCamera(vehicle);
    GamePlayScriptFreeMode::GameStart = true;
    if (vehicle.name() == "Forklift") {
        if (sw::Transform* first = vehicle.transform().child(0)) {
            first->gameObject().setActive(true);
        }
    }
}

void FreeModeScript::followWithCamera(sw::GameObject& vehicle) {
    MachinePanels::setShown(PlayerControls, false);
    MachinePanels::setShown(VehicleControls, true);
    MachinePanels::setShown(Cam1, false);
    MachinePanels::setShown(Cam2, true);
    if (sw::FollowCamera* camera = Cam2 ? Cam2->getComponent<sw::FollowCamera>() : nullptr) {
        camera->target = vehicle;
    }
}

// Both answer the same Gas and steering buttons, so only the vehicle taken may listen.
void FreeModeScript::releaseDriven() {
    sw::GameObject* previous = driven_.get();
    // Taking the vehicle already driven releases nothing, otherwise its controller would be
    // switched off for no reason.
    if (!previous || previous == Vehicle.get()) {
        return;
    }
    if (sw::VehicleController* controller = previous->getComponent<sw::VehicleController>()) {
        controller->setEnabled(false);
    }
    MachinePanels::setShown(drivenControls_, false);
}

} // namespace sitework
