#include "game/GameTypes.h"

namespace sitework {

void registerGameTypes(sw::TypeRegistry&) {}

} // namespace sitework
