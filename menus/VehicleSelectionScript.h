#pragma once

#include "menus/VehicleSpecification.h"
#include "platform/Component.h"
#include "platform/Ref.h"

#include <vector>

namespace sw {
class GameObject;
class Image;
class Text;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The garage: browse the vehicles, buy one with cash, and choose its standard or premium variant for the
// next mission.
class VehicleSelectionScript : public sw::Component {
public:
    static sw::Ref<VehicleSelectionScript> instance;

    sw::Ref<sw::Text> cashText;
    sw::Ref<sw::Text> VehiclePriceText;
    sw::Ref<sw::GameObject> BuyButton;
    sw::Ref<sw::GameObject> SelectButton;
    sw::Ref<sw::GameObject> BuyDialog;
    sw::Ref<sw::GameObject> NotEnoughCashDialog;
    sw::Ref<sw::GameObject> LoadingFreeMode;
    sw::Ref<sw::GameObject> right;
    sw::Ref<sw::GameObject> left;
    int currentCar = 0;
    std::vector<int> VehiclePrices;
    std::vector<sw::Ref<sw::GameObject>> Vehicles;
    int totalVehicles = 0;
    std::vector<VehicleSpecification> VS_free;
    sw::Ref<sw::Image> AccBar;
    sw::Ref<sw::Image> HandlingBar;
    sw::Ref<sw::Image> PowerBar;
    sw::Ref<sw::Image> AccBarPro;
    sw::Ref<sw::Image> HandlingBarPro;
    sw::Ref<sw::Image> PowerBarPro;
    sw::Ref<sw::GameObject> LevelLeftRightButtons;
    sw::Ref<sw::GameObject> SelectionVehicles;
    sw::Ref<sw::GameObject> Garage_UI;
    int Tempcash = 0;

    static void registerType(sw::TypeRegistry& registry);

    void awake() override;

    // Ratings, price and the buy or choose button of vehicle `VehicleNumber`.
    void VehicleStatus(int VehicleNumber);

    // Browsing every vehicle with the garage's own arrows.
    void LeftClicked();
    void RightClicked();
    void CheckNextVehicle();
    void ShowFirstVehicle();

    // The first and second vehicle the chosen mission offers.
    void LeftPress();
    void RightPress();
    void ShowLeftRightButtons();
    void HideLeftRightButtons();
    void HideGarageLeftRightButtons();

    void BuyButtonClicked();
    void YesButtonClickedBuyDialog();
    void NoButtonClickedBuyDialog();
    void OkButtonNotEnoughCash();

    void SelectButtonClicked();
    void SelectProVehicle();
    void BackButtonClicked();

    void ShowRewardedVideo();
    // Rewards: kind 5 pays 500 here; after kind 8 the router refreshes the cash text.
    void AddCashOnRewardedVideo();
    void UpdateCashText();
    void AddCoins();

    void LoadNextScene();
    void LoadLevelNextttt();

private:
    static constexpr int videoCash = 500;
    static constexpr int addCoinsCash = 1000;
    static constexpr float loadDelay = 2.0f;

    // False, with a logged error, for a garage number outside the garage's arrays.
    bool inGarage(int number, const char* what) const;
    void showOnly(int number);
    void showVehicle(int number);
    void showCash(int balance);
    int cash() const;
};

} // namespace sitework
