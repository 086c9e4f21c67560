/*
 * Registers the menu component types through one call, so a caller needs neither the individual
 * headers nor the list of classes. Each class describes its own fields and operations in its
 * static registerType. A new menu component needs its include and a call here.
 */
#include "menus/MenusTypes.h"

#include "menus/IntegrationTimedRewards.h"
#include "menus/LevelSelectionScript1.h"
#include "menus/MainMenuScript.h"
#include "menus/musicScript.h"
#include "menus/MusicSettingsScript.h"
#include "menus/OfferPanel.h"
#include "menus/ProController.h"
#include "menus/ProSelectionFinalizer1.h"
#include "menus/SceneSwitch_Orn.h"
#include "menus/SettingScript.h"
#include "menus/StoreScript.h"
#include "menus/VehicleSelectionScript.h"
#include "platform/TypeRegistry.h"

namespace sitework {

void registerMenusTypes(sw::TypeRegistry& registry) {
    // Splash, main menu and settings.
    SceneSwitch_Orn::registerType(registry);
    // Also sets up the routes for the menu's video rewards, so dropping this call would lose those
    // as well.
    MainMenuScript::registerType(registry);
    SettingScript::registerType(registry);
    MusicSettingsScript::registerType(registry);
    musicScript::registerType(registry);

    // Level list, garage and the per-mission vehicles.
    LevelSelectionScript1::registerType(registry);
    VehicleSelectionScript::registerType(registry);
    ProController::registerType(registry);
    ProSelectionFinalizer1::registerType(registry);

    // Rewards and the shop.
    StoreScript::registerType(registry);
    OfferPanel::registerType(registry);
    IntegrationTimedRewards::registerType(registry);
}

} // namespace sitework
