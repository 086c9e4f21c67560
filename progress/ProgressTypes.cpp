/*
 * Passes one registry to the registerType of each progress class in turn; a class added to this
 * group needs its own call here to be registered along with them.
 */
#include "progress/ProgressTypes.h"

#include "platform/TypeRegistry.h"
#include "progress/CoinManagerScript.h"
#include "progress/CoinScript.h"
#include "progress/Data_Orn.h"
#include "progress/PrefsManger.h"
#include "progress/SoundManager.h"

namespace sitework {

void registerProgressTypes(sw::TypeRegistry& registry) {
    SoundManager::registerType(registry);
    PrefsManger::registerType(registry);

    // Rewarded-video rewards.
    Data_Orn::registerType(registry);

    // Cash pickups.
    CoinManagerScript::registerType(registry);
    CoinScript::registerType(registry);
}

} // namespace sitework
