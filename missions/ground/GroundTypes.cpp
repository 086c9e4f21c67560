#include "missions/ground/GroundTypes.h"

#include "missions/ground/CarScript.h"
#include "missions/ground/CharacterScript.h"
#include "missions/ground/CheckPlayer.h"
#include "missions/ground/TransporterTuckScript.h"
#include "missions/ground/TransporterTuckScriptFreeMode.h"
#include "missions/ground/TuckScript.h"
#include "missions/ground/TuckScript1.h"
#include "missions/ground/TuckScriptFreeMode.h"
#include "missions/ground/VehicleManagerScript.h"
#include "missions/ground/VehiclePark.h"
#include "missions/ground/WorkerScript.h"

void registerGroundTypes(sw::TypeRegistry& registry) {
    // Haulage and delivery.
    TuckScript::registerType(registry);
    TuckScript1::registerType(registry);
    TuckScriptFreeMode::registerType(registry);
    TransporterTuckScript::registerType(registry);
    TransporterTuckScriptFreeMode::registerType(registry);
    CarScript::registerType(registry);
    WorkerScript::registerType(registry);
    VehiclePark::registerType(registry);
    VehicleManagerScript::registerType(registry);
    CharacterScript::registerType(registry);
    CheckPlayer::registerType(registry);
}
