/*
 * Adds free mode's component types to the registry by calling registerType on each. The call for
 * GamePlayScriptFreeMode does more than register: it also routes the DriveVehicle video reward, so
 * dropping it would cut that reward off from its handler.
 */
#include "freemode/FreeModeTypes.h"

#include "freemode/CraneScriptFreeMode.h"
#include "freemode/DiggerScriptFreeMode.h"
#include "freemode/ForkLifterFreeMode.h"
#include "freemode/FreeModeScript.h"
#include "freemode/GamePlayScriptFreeMode.h"
#include "freemode/SelectVehicle.h"
#include "freemode/TuckScriptFreeMode.h"
#include "platform/TypeRegistry.h"

namespace sitework {

void registerFreeModeTypes(sw::TypeRegistry& registry) {
    GamePlayScriptFreeMode::registerType(registry);
    FreeModeScript::registerType(registry);
    SelectVehicle::registerType(registry);

    // The machines taken in free mode, which show free mode's controls panels.
    TuckScriptFreeMode::registerType(registry);
    DiggerScriptFreeMode::registerType(registry);
    CraneScriptFreeMode::registerType(registry);
    ForkLifterFreeMode::registerType(registry);
}

} // namespace sitework
