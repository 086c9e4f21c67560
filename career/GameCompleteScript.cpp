/*
 * Registers the component by name alone, with no fields or operations.
 */
#include "career/GameCompleteScript.h"

#include "platform/TypeRegistry.h"

void GameCompleteScript::registerType(sw::TypeRegistry& registry) {
    registry.add<GameCompleteScript>("GameCompleteScript");
}
