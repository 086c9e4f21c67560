/*
 * Offers a parked vehicle to the player who walks into its trigger. Entering fills and opens the
 * dialog and writes price, vehicle and controls panel to FreeModeScript's statics, from which a
 * purchase or a finished video takes them; leaving closes the dialog.
 */
#include "freemode/SelectVehicle.h"

#include "freemode/FreeModeScript.h"
#include "machines/MachinePanels.h"
#include "platform/physics/Collider.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Text.h"

namespace sitework {

void SelectVehicle::registerType(sw::TypeRegistry& registry) {
    registry.add<SelectVehicle>("SelectVehicle")
        .field("Price", &SelectVehicle::Price)
        .field("VehicleName", &SelectVehicle::VehicleName)
        .field("PriceText", &SelectVehicle::PriceText)
        .field("VehicleNameText", &SelectVehicle::VehicleNameText)
        .field("Dialouge", &SelectVehicle::Dialouge)
        .field("Vehicle", &SelectVehicle::Vehicle)
        .field("VehicleControls", &SelectVehicle::VehicleControls);
}

void SelectVehicle::onTriggerEnter(sw::Collider& other) {
    if (!other.gameObject().compareTag("Player")) {
        return;
    }
    MachinePanels::setShown(Dialouge, true);
    if (PriceText) {
        // Shown as a charge: a Price of 500 reads "-500".
        PriceText->setText("-" + std::to_string(Price));
    }
    if (VehicleNameText) {
        VehicleNameText->setText(VehicleName);
    }
    // Leaving the trigger does not clear these, so the candidate stays the vehicle entered last
    // until another trigger replaces it.
    FreeModeScript::VehiclePrice = Price;
    FreeModeScript::Vehicle = Vehicle;
    FreeModeScript::V_Controls = VehicleControls;
}

void SelectVehicle::onTriggerExit(sw::Collider& other) {
    if (other.gameObject().compareTag("Player") && Dialouge) {
        Dialouge->setActive(false);
    }
}

} // namespace sitework
