/*
 * Swaps the marker for the bomb by visibility alone; both objects must already be in the scene,
 * since ActiveBomb creates and destroys nothing.
 */
#include "missions/crane/BombScript.h"

#include "machines/MachinePanels.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void BombScript::registerType(sw::TypeRegistry& registry) {
    registry.add<BombScript>("BombScript")
        .field("Bomb", &BombScript::Bomb)
        .field("Point", &BombScript::Point)
        .op("ActiveBomb", &BombScript::ActiveBomb);
}

void BombScript::ActiveBomb() {
    MachinePanels::setShown(Bomb, true);
    MachinePanels::setShown(Point, false);
}

} // namespace sitework
