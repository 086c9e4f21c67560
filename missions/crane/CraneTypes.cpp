/*
 * Gathers the registration of the crane mission components into one call. What a type exposes is
 * set in its own registerType; the function here passes the same registry to one class after
 * another and keeps no state of its own. A new component needs its header above and a call in the
 * list below, or this call leaves it unregistered.
 */
#include "missions/crane/CraneTypes.h"

#include "missions/crane/BombScript.h"
#include "missions/crane/BuildingHealth.h"
#include "missions/crane/ChainHandler.h"
#include "missions/crane/ChildScript.h"
#include "missions/crane/CraneHuk.h"
#include "missions/crane/CraneHydrolicScript.h"
#include "missions/crane/CraneScript.h"
#include "missions/crane/CrateManager.h"
#include "missions/crane/CrateScript.h"
#include "missions/crane/DestroyTemple.h"
#include "missions/crane/EnanleDustEffect.h"
#include "missions/crane/ForkLifter.h"
#include "missions/crane/ForkLifterPro.h"
#include "missions/crane/HammerAnim.h"
#include "missions/crane/HammerTrigger.h"
#include "missions/crane/IncreaseNewWall.h"
#include "missions/crane/IncreaseNewWallUpperFloor.h"
#include "missions/crane/ItemTriggerPlayer.h"
#include "missions/crane/MakeChild.h"
#include "missions/crane/ParentScript.h"
#include "missions/crane/PendulamCrane.h"
#include "missions/crane/ProCraneScript.h"
#include "missions/crane/RotateCutter.h"
#include "missions/crane/rotateCutterBlade.h"
#include "missions/crane/SteelBar.h"
#include "missions/crane/SteelBarPickPoint.h"
#include "missions/crane/SteelBarRoof.h"
#include "missions/crane/StonesDestroy.h"
#include "missions/crane/StonesScript.h"
#include "missions/crane/TrainBar.h"

namespace sitework {

void registerCraneTypes(sw::TypeRegistry& registry) {
    // Crane and lifter rigs.
    CraneScript::registerType(registry);
    ProCraneScript::registerType(registry);
    PendulamCrane::registerType(registry);
    CraneHuk::registerType(registry);
    CraneHydrolicScript::registerType(registry);
    ForkLifter::registerType(registry);
    // ForkLifterPro derives from ParkZoneCarrier, not from ForkLifter, so it adds the park fields
    // and the fork carriage itself.
    ForkLifterPro::registerType(registry);
    ChainHandler::registerType(registry);

    // Placement objectives.
    SteelBar::registerType(registry);
    SteelBarRoof::registerType(registry);
    TrainBar::registerType(registry);
    SteelBarPickPoint::registerType(registry);
    // The two wall types take their fields from addSlotFields and differ in the total and the
    // counter they hand to WallSlot.
    IncreaseNewWall::registerType(registry);
    IncreaseNewWallUpperFloor::registerType(registry);
    // A CrateScript zone reports to CrateManager through the static instance; without a manager
    // its deliveries go uncounted.
    CrateScript::registerType(registry);
    CrateManager::registerType(registry);
    StonesScript::registerType(registry);
    MakeChild::registerType(registry);
    ParentScript::registerType(registry);
    ChildScript::registerType(registry);

    // Demolition objectives.
    BuildingHealth::registerType(registry);
    StonesDestroy::registerType(registry);
    // The base DemolitionTarget is abstract and has no call here; DestroyTemple adds the inherited
    // fields through addTargetFields.
    DestroyTemple::registerType(registry);
    ItemTriggerPlayer::registerType(registry);
    HammerAnim::registerType(registry);
    // HammerTrigger breaks pieces while HammerAnim::IsHit is true, so the two work as a pair.
    HammerTrigger::registerType(registry);
    RotateCutter::registerType(registry);
    rotateCutterBlade::registerType(registry);
    BombScript::registerType(registry);
    EnanleDustEffect::registerType(registry);
}

} // namespace sitework
