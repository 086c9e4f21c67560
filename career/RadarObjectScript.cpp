/*
 * Hands its two objects to the minimap's static fields and asks the minimap to build markers for
 * them.
 */
#include "career/RadarObjectScript.h"

#include "career/RadarScript.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void RadarObjectScript::registerType(sw::TypeRegistry& registry) {
    registry.add<RadarObjectScript>("RadarObjectScript")
        .field("helpTrans", &RadarObjectScript::helpTrans)
        .field("targetObjs", &RadarObjectScript::targetObjs);
}

void RadarObjectScript::start() {
    RadarScript::helpTransform = helpTrans;
    RadarScript::trackedObjects = targetObjs;
    // The statics must be set first, because creatRadarObjects reads the destination from them.
    if (RadarScript* radar = RadarScript::instance.get()) {
        radar->creatRadarObjects();
    }
    if (targetObjs) {
        targetObjs->setActive(true);
    }
}

void RadarObjectScript::update() {
    // Repeated each update, so this object's player transform replaces one set elsewhere.
    RadarScript::helpTransform = helpTrans;
}

} // namespace sitework
