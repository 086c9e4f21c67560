/*
 * Gathers the component registrations of the separate game areas into one call, handing the same
 * registry to each area in turn. A component added to an existing area belongs in that area's own
 * function, not here.
 */
#include "game/GameTypes.h"

#include "ads/AdsTypes.h"
#include "career/CareerTypes.h"
#include "freemode/FreeModeTypes.h"
#include "machines/MachinesTypes.h"
#include "menus/MenusTypes.h"
#include "missions/crane/CraneTypes.h"
#include "missions/ground/GroundTypes.h"
#include "platform/TypeRegistry.h"
#include "progress/ProgressTypes.h"

namespace sitework {

void registerGameTypes(sw::TypeRegistry& registry) {
    registerProgressTypes(registry);
    registerCareerTypes(registry);
    registerMachinesTypes(registry);
    registerGroundTypes(registry);
    registerCraneTypes(registry);
    registerFreeModeTypes(registry);
    registerMenusTypes(registry);
    registerAdsTypes(registry);
}

} // namespace sitework
