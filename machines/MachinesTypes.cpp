/*
 * Passes the registry to the registerType() of each machine component in turn, and each adds its
 * own name, fields and operations. A new component needs both its include and its call here to be
 * registered along with the others.
 */
#include "machines/MachinesTypes.h"

#include "machines/AnimationOffSet.h"
#include "machines/DriveKeyButtons.h"
#include "machines/NeedleScript.h"
#include "machines/Player.h"
#include "machines/PlayerControlScript.h"
#include "machines/SliderHandler.h"
#include "machines/WheelRotationScript.h"
#include "platform/TypeRegistry.h"

namespace sitework {

void registerMachinesTypes(sw::TypeRegistry& registry) {
    SliderHandler::registerType(registry);

    // The machine rig.
    Player::registerType(registry);
    NeedleScript::registerType(registry);
    WheelRotationScript::registerType(registry);
    AnimationOffSet::registerType(registry);
    DriveKeyButtons::registerType(registry);
    PlayerControlScript::registerType(registry);
}

} // namespace sitework
