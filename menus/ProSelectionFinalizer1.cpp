/*
 * Hides one of a vehicle slot's two variants according to the stored premium flag of the slot's
 * kind. `start` makes the choice and remembers the hidden child in `Vehicle`. While enabled, the
 * slot also listens for the gameplay script's watched-video event, which runs `ActiveNextVehicle`.
 */
#include "menus/ProSelectionFinalizer1.h"

#include "career/GamePlayScript.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/PrefsManger.h"

#include <array>

namespace sitework {

void ProSelectionFinalizer1::registerType(sw::TypeRegistry& registry) {
    registry.add<ProSelectionFinalizer1>("ProSelectionFinalizer1")
        .field("vehicleType", &ProSelectionFinalizer1::vehicleType)
        .field("Vehicle", &ProSelectionFinalizer1::Vehicle)
        .op("ActiveVehicle", &ProSelectionFinalizer1::ActiveVehicle)
        .op("ActiveNextVehicle", &ProSelectionFinalizer1::ActiveNextVehicle)
        .validate([](const ProSelectionFinalizer1& slot) {
            std::vector<std::string> problems;
            // This is a lower limit: further children are accepted, and the code here never
            // touches them.
            if (slot.gameObject().transform().childCount() < 2) {
                problems.push_back(
                    "a vehicle slot needs its standard and premium variants as children 0 and 1");
            }
            return problems;
        });
}

void ProSelectionFinalizer1::onEnable() {
    // `this` serves as the key for unsubscribing. The handler itself holds a ref and tests it, so
    // an event that arrives after the slot is gone does nothing.
    GamePlayScript::OnProWatchVideoVehicle.subscribe(this, [self = sw::Ref<ProSelectionFinalizer1>(this)] {
        if (self) {
            self->ActiveNextVehicle();
        }
    });
}

void ProSelectionFinalizer1::onDisable() {
    // Uses the same key as `onEnable`; a different one would not match the subscription made
    // there.
    GamePlayScript::OnProWatchVideoVehicle.unsubscribe(this);
}

void ProSelectionFinalizer1::start() {
    ActiveVehicle();
}

// The premium flag of the slot's kind, read through the getter of that kind.
int ProSelectionFinalizer1::premiumFlag() const {
    using Getter = int (*)(const sw::SettingsStore&);
    // Indexed by the numeric value of the kind, so the getters must stay in the order of the
    // enumeration: index 0 is the crane, index 2 the dump truck. Swapping two entries would make
    // both kinds read each other's flag.
    static constexpr std::array<Getter, 14> getters = {
        &PrefsManger::GetCraneProStatus,
        &PrefsManger::GetBlowerTruckProStatus,
        &PrefsManger::GetDumpTruckGandaProStatus,
        &PrefsManger::GetRollerProStatus,
        &PrefsManger::GetConcreateMachineProStatus,
        &PrefsManger::GetSandThrowerProStatus,
        &PrefsManger::GetDemolishCraneStatus,
        &PrefsManger::GetNoseCraneStatus,
        &PrefsManger::GetCutterStatus,
        &PrefsManger::GetWaterTankerStatus,
        &PrefsManger::GetPourCraneStatus,
        &PrefsManger::GetDrillMachineStatus,
        &PrefsManger::GetBladeBlowerStatus,
        &PrefsManger::GetHukCraneStatus,
    };
    // A negative value becomes a huge `std::size_t`, so the single comparison below catches values
    // on both sides of the table.
    const auto kind = static_cast<std::size_t>(vehicleType);
    return kind < getters.size() ? getters[kind](world().settings()) : 1;
}

sw::GameObject* ProSelectionFinalizer1::child(std::size_t index) const {
    sw::Transform* found = gameObject().transform().child(index);
    if (!found) {
        world().log().error("ProSelectionFinalizer1: " + gameObject().path() + " has no child " +
                            std::to_string(index) + " (the standard and premium variants)");
        return nullptr;
    }
    return &found->gameObject();
}

// With the premium flag set the standard child goes; otherwise the premium one. A kind outside the table
// counts as premium, so child 0 goes.
void ProSelectionFinalizer1::ActiveVehicle() {
    // Flag 1 hides child 0 and leaves the premium variant; any other value hides child 1.
    sw::GameObject* hidden = child(premiumFlag() == 1 ? 0 : 1);
    // `child` has already logged the missing variant, and `Vehicle` keeps its earlier value.
    if (!hidden) {
        return;
    }
    hidden->setActive(false);
    Vehicle = sw::Ref<sw::GameObject>(hidden);
}

void ProSelectionFinalizer1::ActiveNextVehicle() {
    for (std::size_t i = 0; i < 2; ++i) {
        if (sw::GameObject* variant = child(i)) {
            variant->setActive(true);
        }
    }
    if (Vehicle) {
        Vehicle->setActive(false);
    }
}

} // namespace sitework
