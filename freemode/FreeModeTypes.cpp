/*
 * Calls registerType on each free-mode component in turn; a new component needs its own line here
 * to be registered along with them.
 */
#include "freemode/FreeModeTypes.h"

#include "freemode/FreeModeScript.h"
#include "freemode/GamePlayScriptFreeMode.h"
#include "freemode/SelectVehicle.h"
#include "platform/TypeRegistry.h"

void registerFreeModeTypes(sw::TypeRegistry& registry) {
    GamePlayScriptFreeMode::registerType(registry);
    FreeModeScript::registerType(registry);
    SelectVehicle::registerType(registry);
}
