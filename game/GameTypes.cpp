#include "game/GameTypes.h"

#include "ads/AdsTypes.h"
#include "career/CareerTypes.h"
#include "machines/MachinesTypes.h"
#include "progress/ProgressTypes.h"

namespace sitework {

void registerGameTypes(sw::TypeRegistry& registry) {
    registerProgressTypes(registry);
    registerCareerTypes(registry);
    registerMachinesTypes(registry);
    registerAdsTypes(registry);
}

} // namespace sitework
