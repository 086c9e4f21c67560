#include "game/GameTypes.h"

#include "ads/AdsTypes.h"
#include "career/CareerTypes.h"
#include "menus/MenusTypes.h"
#include "progress/ProgressTypes.h"

namespace sitework {

void registerGameTypes(sw::TypeRegistry& registry) {
    registerProgressTypes(registry);
    registerCareerTypes(registry);
    registerMenusTypes(registry);
    registerAdsTypes(registry);
}

} // namespace sitework
