/*
 * Hands one registry to the static registerType of each ground and road component, so a caller
 * needs this single function and none of the component headers. Nothing collects the types by
 * itself: a new component needs both its include and its line here.
 */
#include "missions/ground/GroundTypes.h"

#include "missions/ground/BucketScript.h"
#include "missions/ground/BucketScriptFreeMode.h"
#include "missions/ground/CarScript.h"
#include "missions/ground/CharacterScript.h"
#include "missions/ground/CheckPlayer.h"
#include "missions/ground/ConcreateMachineController.h"
#include "missions/ground/ConcretePour.h"
#include "missions/ground/DescreaseSand.h"
#include "missions/ground/DiggerScript.h"
#include "missions/ground/IncreaseCement.h"
#include "missions/ground/IncreaseSand.h"
#include "missions/ground/MudScript.h"
#include "missions/ground/MudScriptFreeMode.h"
#include "missions/ground/PlantsScript.h"
#include "missions/ground/RoadRollerScript.h"
#include "missions/ground/SandFillerFreeMode.h"
#include "missions/ground/SandFillerScript.h"
#include "missions/ground/SandScript.h"
#include "missions/ground/SnowCleanScript.h"
#include "missions/ground/TransporterTuckScript.h"
#include "missions/ground/TransporterTuckScriptFreeMode.h"
#include "missions/ground/TreeScript.h"
#include "missions/ground/TuckScript.h"
#include "missions/ground/TuckScript1.h"
#include "missions/ground/VehicleManagerScript.h"
#include "missions/ground/VehiclePark.h"
#include "missions/ground/WaterFiller.h"
#include "missions/ground/WorkerScript.h"
#include "platform/TypeRegistry.h"

namespace sitework {

void registerGroundTypes(sw::TypeRegistry& registry) {
    // Haulage and delivery.
    TuckScript::registerType(registry);
    TuckScript1::registerType(registry);
    TransporterTuckScript::registerType(registry);
    // A free-mode variant is a type of its own, so the career line does not cover it.
    TransporterTuckScriptFreeMode::registerType(registry);
    // CarScript and DiggerScript add their shared parking fields themselves through addParkFields,
    // so their base class ParkZoneCarrier has no line here.
    CarScript::registerType(registry);
    WorkerScript::registerType(registry);
    VehiclePark::registerType(registry);
    VehicleManagerScript::registerType(registry);
    CharacterScript::registerType(registry);
    CheckPlayer::registerType(registry);

    // Digging and loading.
    DiggerScript::registerType(registry);
    SandScript::registerType(registry);
    BucketScript::registerType(registry);
    // This type does not derive from BucketScript, so it registers its own sandParticles field and
    // check.
    BucketScriptFreeMode::registerType(registry);
    PlantsScript::registerType(registry);
    MudScript::registerType(registry);
    MudScriptFreeMode::registerType(registry);
    TreeScript::registerType(registry);

    // Road building.
    SandFillerScript::registerType(registry);
    SandFillerFreeMode::registerType(registry);
    RoadRollerScript::registerType(registry);
    WaterFiller::registerType(registry);
    // IncreaseCement's check finds this counter by the string "ConcreateMachineController", so a
    // rename has to change both places.
    ConcreateMachineController::registerType(registry);
    // The three slot types that follow look for their counters when they are checked or touched,
    // not while registering, so they do not depend on the counters' lines coming first.
    IncreaseSand::registerType(registry);
    DescreaseSand::registerType(registry);
    IncreaseCement::registerType(registry);
    ConcretePour::registerType(registry);
    SnowCleanScript::registerType(registry);
}

} // namespace sitework
