/*
 * Runs the garage: browsing the vehicles, showing their bars and price, buying them with cash, and
 * choosing the free or premium variant before the gameplay scene loads. `currentCar` is the
 * vehicle that buying and selecting act on, and it indexes the parallel lists of prices, objects
 * and specifications. Ownership, cash and the chosen variant live in the settings. Browsing goes
 * either through the whole garage or between the two vehicles `ProController` holds for a mission.
 * Videos pay through routes set at registration.
 */
#include "menus/VehicleSelectionScript.h"

#include "ads/RewardedAdsController.h"
#include "menus/MenuWidgets.h"
#include "menus/ProController.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/World.h"
#include "progress/Data_Orn.h"
#include "progress/PrefsManger.h"
#include "progress/ProgressKeys.h"

namespace sitework {

sw::Ref<VehicleSelectionScript> VehicleSelectionScript::instance;

namespace {

// Points are out of 100 and the image takes a fraction, so 75 points fill 0.75 of the bar.
void setFill(const sw::Ref<sw::Image>& bar, float points) {
    if (bar) {
        bar->setFillAmount(points / 100.0f);
    }
}

// The garage numbers every mission table may offer: the fourteen kinds.
constexpr int garageKinds = 14;

// Cash paid anywhere; the garage's cash text follows when the garage is loaded.
void addCashShownInGarage(sw::World& world) {
    sw::SettingsStore& settings = world.settings();
    settings.setInt(ProgressKeys::Cash, settings.getInt(ProgressKeys::Cash) + 1000);
    // Comes after the write, because `UpdateCashText` reads the balance back from the settings.
    if (VehicleSelectionScript* garage = VehicleSelectionScript::instance.get()) {
        garage->UpdateCashText();
    }
}

} // namespace

void VehicleSelectionScript::registerType(sw::TypeRegistry& registry) {
    // `GarageCash` is paid by a method of the garage screen, while `Cash1000` goes to a free
    // function that adds the cash even when no garage exists.
    Data_Orn::route(Data_Orn::GarageCash,
                    Data_Orn::payOnScreen<&VehicleSelectionScript::AddCashOnRewardedVideo>);
    Data_Orn::route(Data_Orn::Cash1000, addCashShownInGarage);

    registry.add<VehicleSelectionScript>("VehicleSelectionScript")
        .staticVar("instance", &instance)
        .field("cashText", &VehicleSelectionScript::cashText)
        .field("VehiclePriceText", &VehicleSelectionScript::VehiclePriceText)
        .field("BuyButton", &VehicleSelectionScript::BuyButton)
        .field("SelectButton", &VehicleSelectionScript::SelectButton)
        .field("BuyDialog", &VehicleSelectionScript::BuyDialog)
        .field("NotEnoughCashDialog", &VehicleSelectionScript::NotEnoughCashDialog)
        .field("LoadingFreeMode", &VehicleSelectionScript::LoadingFreeMode)
        .field("right", &VehicleSelectionScript::right)
        .field("left", &VehicleSelectionScript::left)
        .field("currentCar", &VehicleSelectionScript::currentCar)
        .field("VehiclePrices", &VehicleSelectionScript::VehiclePrices)
        .field("Vehicles", &VehicleSelectionScript::Vehicles)
        .field("totalVehicles", &VehicleSelectionScript::totalVehicles)
        .field("VS_free", &VehicleSelectionScript::VS_free)
        .field("AccBar", &VehicleSelectionScript::AccBar)
        .field("HandlingBar", &VehicleSelectionScript::HandlingBar)
        .field("PowerBar", &VehicleSelectionScript::PowerBar)
        .field("AccBarPro", &VehicleSelectionScript::AccBarPro)
        .field("HandlingBarPro", &VehicleSelectionScript::HandlingBarPro)
        .field("PowerBarPro", &VehicleSelectionScript::PowerBarPro)
        .field("LevelLeftRightButtons", &VehicleSelectionScript::LevelLeftRightButtons)
        .field("SelectionVehicles", &VehicleSelectionScript::SelectionVehicles)
        .field("Garage_UI", &VehicleSelectionScript::Garage_UI)
        .field("Tempcash", &VehicleSelectionScript::Tempcash)
        .op("VehicleStatus", &VehicleSelectionScript::VehicleStatus)
        .op("LeftClicked", &VehicleSelectionScript::LeftClicked)
        .op("RightClicked", &VehicleSelectionScript::RightClicked)
        .op("CheckNextVehicle", &VehicleSelectionScript::CheckNextVehicle)
        .op("ShowFirstVehicle", &VehicleSelectionScript::ShowFirstVehicle)
        .op("LeftPress", &VehicleSelectionScript::LeftPress)
        .op("RightPress", &VehicleSelectionScript::RightPress)
        .op("ShowLeftRightButtons", &VehicleSelectionScript::ShowLeftRightButtons)
        .op("HideLeftRightButtons", &VehicleSelectionScript::HideLeftRightButtons)
        .op("HideGarageLeftRightButtons", &VehicleSelectionScript::HideGarageLeftRightButtons)
        .op("BuyButtonClicked", &VehicleSelectionScript::BuyButtonClicked)
        .op("YesButtonClickedBuyDialog", &VehicleSelectionScript::YesButtonClickedBuyDialog)
        .op("NoButtonClickedBuyDialog", &VehicleSelectionScript::NoButtonClickedBuyDialog)
        .op("OkButtonNotEnoughCash", &VehicleSelectionScript::OkButtonNotEnoughCash)
        .op("SelectButtonClicked", &VehicleSelectionScript::SelectButtonClicked)
        .op("SelectProVehicle", &VehicleSelectionScript::SelectProVehicle)
        .op("BackButtonClicked", &VehicleSelectionScript::BackButtonClicked)
        .op("ShowRewardedVideo", &VehicleSelectionScript::ShowRewardedVideo)
        .op("AddCashOnRewardedVideo", &VehicleSelectionScript::AddCashOnRewardedVideo)
        .op("UpdateCashText", &VehicleSelectionScript::UpdateCashText)
        .op("AddCoins", &VehicleSelectionScript::AddCoins)
        .op("LoadNextScene", &VehicleSelectionScript::LoadNextScene)
        .op("LoadLevelNextttt", &VehicleSelectionScript::LoadLevelNextttt)
        .validate([](const VehicleSelectionScript& garage) {
            std::vector<std::string> problems;
            // A negative total is raised to 0 before the cast, which would otherwise turn -1 into
            // a huge count.
            const auto total = static_cast<std::size_t>(std::max(garage.totalVehicles, 0));
            if (garage.totalVehicles < garageKinds) {
                problems.push_back("totalVehicles is " + std::to_string(garage.totalVehicles) +
                                   "; the garage needs at least the " + std::to_string(garageKinds) +
                                   " vehicle kinds the missions offer");
            }
            const std::pair<const char*, std::size_t> lists[] = {
                {"VehiclePrices", garage.VehiclePrices.size()},
                {"Vehicles", garage.Vehicles.size()},
                {"VS_free", garage.VS_free.size()}};
            // `inGarage` accepts a number only if it lies within all three lists, so one short
            // list would lock out the vehicles past its end.
            for (const auto& [name, size] : lists) {
                if (size != total) {
                    problems.push_back(std::string(name) + " has " + std::to_string(size) +
                                       " elements; totalVehicles says " + std::to_string(total));
                }
            }
            return problems;
        });
}

// Every visit starts at vehicle 0 with the first vehicle of each variant chosen.
void VehicleSelectionScript::awake() {
    instance = this;
    sw::SettingsStore& settings = world().settings();
    settings.setInt(ProgressKeys::SelectedVehicle, 1);
    settings.setInt(ProgressKeys::ProVehicle, 1);
    currentCar = 0;
    world().time().setScale(1.0f);
    if (!Vehicles.empty()) {
        menu::setActive(Vehicles.front(), true);
    }
    // A later `showCash` replaces this text without the leading blank.
    menu::setText(cashText, " " + std::to_string(cash()));
    VehicleStatus(0);
}

int VehicleSelectionScript::cash() const {
    return world().settings().getInt(ProgressKeys::Cash);
}

void VehicleSelectionScript::showCash(int balance) {
    menu::setText(cashText, std::to_string(balance));
}

// Tests the number against the total and all three lists, so one that passes may index each of
// them. With a total of 14 but 12 prices, vehicle 12 is logged and refused.
bool VehicleSelectionScript::inGarage(int number, const char* what) const {
    const bool known =
        number >= 0 && number < totalVehicles && number < static_cast<int>(VehiclePrices.size()) &&
        number < static_cast<int>(Vehicles.size()) && number < static_cast<int>(VS_free.size());
    if (!known) {
        world().log().error(std::string("VehicleSelectionScript.") + what + ": no vehicle " +
                            std::to_string(number) + " in the garage");
    }
    return known;
}

// A stored status other than 0 or 1 leaves the buttons and the price as they are.
void VehicleSelectionScript::VehicleStatus(int VehicleNumber) {
    if (!inGarage(VehicleNumber, "VehicleStatus")) {
        return;
    }
    const auto n = static_cast<std::size_t>(VehicleNumber);
    const VehicleSpecification& spec = VS_free[n];
    setFill(AccBar, spec.Acceleration);
    setFill(HandlingBar, spec.Handling);
    setFill(PowerBar, spec.Power);
    // The premium bars add fixed points to the same figures: an acceleration of 60 fills 0.6 of
    // the standard bar and 0.9 of the premium one.
    setFill(AccBarPro, spec.Acceleration + 30.0f);
    setFill(HandlingBarPro, spec.Handling + 30.0f);
    setFill(PowerBarPro, spec.Power + 20.0f);

    const int status = world().settings().getInt(ProgressKeys::VehicleStatus(VehicleNumber));
    // Status 1 means owned, so selecting is offered and the price is blank. Status 0 means for
    // sale, so the buy button and the price appear instead.
    if (status == 1) {
        menu::setActive(SelectButton, true);
        menu::setActive(BuyButton, false);
        menu::setText(VehiclePriceText, "");
    } else if (status == 0) {
        menu::setActive(BuyButton, true);
        menu::setActive(SelectButton, false);
        menu::setText(VehiclePriceText, std::to_string(VehiclePrices[n]));
    }
}

// Hides the whole list before showing one, so it does not matter which vehicle was visible. The
// index is not checked here; the callers pass it through `inGarage` first.
void VehicleSelectionScript::showOnly(int number) {
    for (const sw::Ref<sw::GameObject>& vehicle : Vehicles) {
        menu::setActive(vehicle, false);
    }
    menu::setActive(Vehicles[static_cast<std::size_t>(number)], true);
}

void VehicleSelectionScript::showVehicle(int number) {
    showOnly(number);
    VehicleStatus(number);
}

void VehicleSelectionScript::LeftClicked() {
    // Wraps at the start: with 14 vehicles, 0 leads to 13 and 5 to 4. A total of 0 gives -1, which
    // the check below refuses.
    const int previous = currentCar == 0 ? totalVehicles - 1 : currentCar - 1;
    if (!inGarage(previous, "LeftClicked")) {
        return;
    }
    // Moved only after the check, so a refused step leaves both the number and the visible vehicle
    // as they were.
    currentCar = previous;
    showVehicle(currentCar);
    CheckNextVehicle();
}

void VehicleSelectionScript::RightClicked() {
    // With 14 vehicles, 13 wraps to 0. Using `>=` also brings a `currentCar` beyond the end back
    // to the start.
    const int next = currentCar + 1 >= totalVehicles ? 0 : currentCar + 1;
    if (!inGarage(next, "RightClicked")) {
        return;
    }
    currentCar = next;
    showVehicle(currentCar);
    // Must follow the change of `currentCar`, from which the arrows are worked out.
    CheckNextVehicle();
}

// The arrows hide at the ends, so browsing stops at the first and the last vehicle.
void VehicleSelectionScript::CheckNextVehicle() {
    // With 14 vehicles the right arrow disappears at number 13 and the left one at 0.
    menu::setActive(right, currentCar + 1 != totalVehicles);
    menu::setActive(left, currentCar != 0);
}

void VehicleSelectionScript::ShowFirstVehicle() {
    if (!inGarage(0, "ShowFirstVehicle")) {
        return;
    }
    currentCar = 0;
    world().time().setScale(1.0f);
    showOnly(0);
    // The arrows are set directly for the first position, without consulting `totalVehicles`.
    menu::setActive(left, false);
    menu::setActive(right, true);
    VehicleStatus(0);
}

void VehicleSelectionScript::LeftPress() {
    // The number is static and starts at 0; `ProController::GetVehiclesNum` replaces it for a
    // mission. No controller instance is needed to read it.
    if (!inGarage(ProController::PreviousNum, "LeftPress")) {
        return;
    }
    showVehicle(ProController::PreviousNum);
    // Makes buying and selecting act on the vehicle now shown. Unlike `LeftClicked`, this leaves
    // the garage arrows alone.
    currentCar = ProController::PreviousNum;
}

void VehicleSelectionScript::RightPress() {
    // For a mission that starts with the dump truck this is the crane; for the others it equals
    // `PreviousNum`.
    if (!inGarage(ProController::nextNum, "RightPress")) {
        return;
    }
    showVehicle(ProController::nextNum);
    currentCar = ProController::nextNum;
}

// Trades the arrows that walk the whole garage for the level buttons, so the two sets are not
// shown together.
void VehicleSelectionScript::ShowLeftRightButtons() {
    menu::setActive(left, false);
    menu::setActive(right, false);
    menu::setActive(LevelLeftRightButtons, true);
}

// The garage arrows stay hidden here; `CheckNextVehicle` or `ShowFirstVehicle` brings them back.
void VehicleSelectionScript::HideLeftRightButtons() {
    menu::setActive(LevelLeftRightButtons, false);
}

void VehicleSelectionScript::HideGarageLeftRightButtons() {
    menu::setActive(right, false);
    menu::setActive(left, false);
}

// A balance equal to the price is enough.
void VehicleSelectionScript::BuyButtonClicked() {
    if (!inGarage(currentCar, "BuyButtonClicked")) {
        return;
    }
    // Nothing is paid yet, as this only picks the dialog. At a price of 5000, a balance of 5000
    // opens the buy dialog and 4999 the other one.
    const bool affordable = cash() >= VehiclePrices[static_cast<std::size_t>(currentCar)];
    menu::setActive(affordable ? BuyDialog : NotEnoughCashDialog, true);
}

void VehicleSelectionScript::YesButtonClickedBuyDialog() {
    // Closed before the check, so the dialog goes away even when the purchase is refused.
    menu::setActive(BuyDialog, false);
    if (!inGarage(currentCar, "YesButtonClickedBuyDialog")) {
        return;
    }
    sw::SettingsStore& settings = world().settings();
    // Worked out once, so the stored cash and the displayed cash are the same number.
    const int balance = cash() - VehiclePrices[static_cast<std::size_t>(currentCar)];
    settings.setInt(ProgressKeys::VehicleStatus(currentCar), 1);
    settings.setInt(ProgressKeys::Cash, balance);
    showCash(balance);
    // From here on the widgets get the state `VehicleStatus` gives an owned vehicle, without
    // refilling the bars.
    menu::setText(VehiclePriceText, "");
    menu::setActive(SelectButton, true);
    menu::setActive(BuyButton, false);
}

void VehicleSelectionScript::NoButtonClickedBuyDialog() {
    menu::setActive(BuyDialog, false);
    // Declining changes no setting, so the vehicle stays for sale and the buy button remains
    // available.
    menu::setActive(BuyButton, true);
}

void VehicleSelectionScript::OkButtonNotEnoughCash() {
    menu::setActive(NotEnoughCashDialog, false);
    menu::setActive(BuyButton, true);
}

void VehicleSelectionScript::SelectButtonClicked() {
    sw::SettingsStore& settings = world().settings();
    settings.setInt(ProgressKeys::SelectedVehicle, currentCar);
    // The free and premium flags are written as opposites: 1 and 0 here, 0 and 1 in
    // `SelectProVehicle`. Changing one without the other would break that pairing.
    settings.setInt(ProgressKeys::FreeVehicle, 1);
    settings.setInt(ProgressKeys::PremiumVehicle, 0);
    // This schedules the load with a delay, so the status write below is not waiting on the scene
    // change.
    LoadNextScene();
    PrefsManger::SetVehicleStatus(settings, currentCar, 0);
}

// The premium flag is written even when the vehicle is not owned and the buy dialog opens instead: a mission
// that brings its own vehicle uses it.
void VehicleSelectionScript::SelectProVehicle() {
    sw::SettingsStore& settings = world().settings();
    if (settings.getInt(ProgressKeys::VehicleStatus(currentCar)) == 1) {
        // The premium choice has its own key, so it does not overwrite the vehicle stored by
        // `SelectButtonClicked`.
        settings.setInt(ProgressKeys::ProVehicle, currentCar);
        settings.setInt(ProgressKeys::PremiumVehicle, 1);
        settings.setInt(ProgressKeys::FreeVehicle, 0);
        LoadNextScene();
    } else {
        // Opens one of the two cash dialogs and starts no scene load; the player has to select
        // again after buying.
        BuyButtonClicked();
    }
    PrefsManger::SetVehicleStatus(settings, currentCar, 1);
}

void VehicleSelectionScript::BackButtonClicked() {
    world().scenes().loadScene("LevelSelection");
}

void VehicleSelectionScript::ShowRewardedVideo() {
    // Set before the ad is requested, so the payout is routed to `AddCashOnRewardedVideo`.
    Data_Orn::AdType = Data_Orn::GarageCash;
    if (RewardedAdsController* ads = RewardedAdsController::Instance.get()) {
        ads->ShowRewardedAd();
    }
}

void VehicleSelectionScript::AddCashOnRewardedVideo() {
    // Starts from the stored balance, not the displayed text, so cash added elsewhere is included.
    const int balance = cash() + videoCash;
    showCash(balance);
    world().settings().setInt(ProgressKeys::Cash, balance);
}

// For code that changes the stored cash without touching the text, as `addCashShownInGarage` does.
void VehicleSelectionScript::UpdateCashText() {
    showCash(cash());
}

void VehicleSelectionScript::AddCoins() {
    // Holds the new total, not the amount added, and keeps it after the call because it is a
    // field.
    Tempcash = cash() + addCoinsCash;
    showCash(Tempcash);
    world().settings().setInt(ProgressKeys::Cash, Tempcash);
}

// Puts up the loading screen at once and hides the garage, then waits `loadDelay` before the load
// itself. Both select handlers store their choice of vehicle before calling it.
void VehicleSelectionScript::LoadNextScene() {
    menu::setActive(LoadingFreeMode, true);
    menu::setActive(Garage_UI, false);
    menu::setActive(SelectionVehicles, false);
    // The name is looked up as text, so it must match the registered op letter for letter,
    // including the four t's at the end.
    invoke("LoadLevelNextttt", loadDelay);
}

void VehicleSelectionScript::LoadLevelNextttt() {
    world().scenes().loadScene("GamePlay");
}

} // namespace sitework
