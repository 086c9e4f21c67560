#include "game/GameTypes.h"

#include "career/CareerTypes.h"

namespace sitework {

void registerGameTypes(sw::TypeRegistry& registry) {
    registerCareerTypes(registry);
}

} // namespace sitework
