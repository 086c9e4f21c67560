/*
 * Keeps the minimap over the player and shows the destination with a pair of markers, one at the
 * destination and one on the rim. A destination publishes itself in the static fields and then
 * calls creatRadarObjects, which builds the pair; each update moves the map first and then chooses
 * which marker of the pair is on the radar layer. The map must move first because the rim position
 * is measured from it.
 */
#include "career/RadarScript.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

sw::Ref<sw::GameObject> RadarScript::trackedObjects;
sw::Ref<sw::GameObject> RadarScript::helpTransform;
sw::Ref<RadarScript> RadarScript::instance;

void RadarScript::registerType(sw::TypeRegistry& registry) {
    registry.add<RadarScript>("RadarScript")
        .field("radarObjecs", &RadarScript::radarObjecs)
        .field("radarPrefab", &RadarScript::radarPrefab)
        .field("borderObjects", &RadarScript::borderObjects)
        .field("switchDistance", &RadarScript::switchDistance)
        .op("creatRadarObjects", &RadarScript::creatRadarObjects)
        .op("ChangeTrackedObjects", &RadarScript::ChangeTrackedObjects)
        .staticVar("trackedObjects", &trackedObjects)
        .staticVar("helpTransform", &helpTransform)
        .staticVar("instance", &instance);
}

void RadarScript::awake() {
    instance = this;
    const sw::LayerTable& layers = world().registry().layers();
    // A project without these layers falls back to layer 0.
    radarLayer_ = layers.find("Radar").value_or(0);
    invisibleLayer_ = layers.find("Invisible").value_or(0);
}

void RadarScript::creatRadarObjects() {
    // Markers of an earlier destination stay where they are, no longer updated.
    radarObjecs.clear();
    borderObjects.clear();
    // The lists are already empty here, so after this error update has no markers to place.
    if (!trackedObjects || !radarPrefab) {
        world().log().error("RadarScript: no destination or no marker template to mark it with");
        return;
    }
    const sw::Transform& target = trackedObjects->transform();
    const sw::Quat q = target.rotation();
    const sw::Quat flat = sw::Quat::euler(90.0f, q.y, q.z);
    // Each list gets one marker, so the same index in both lists belongs to the same destination.
    for (auto* markers : {&radarObjecs, &borderObjects}) {
        markers->push_back(
            sw::Ref<sw::GameObject>(world().instantiate(*radarPrefab, target.position(), flat)));
    }
}

void RadarScript::ChangeTrackedObjects() {
    // Unlike creatRadarObjects, which only forgets the old markers, this removes them from the
    // world as well.
    for (auto* markers : {&radarObjecs, &borderObjects}) {
        for (const auto& marker : *markers) {
            if (marker) {
                world().destroy(*marker);
            }
        }
        markers->clear();
    }
}

void RadarScript::update() {
    if (!helpTransform) {
        return;
    }
    sw::Transform& help = helpTransform->transform();
    followPlayer(help);
    if (!trackedObjects) {
        return;
    }
    for (std::size_t i = 0; i < radarObjecs.size(); ++i) {
        if (sw::GameObject* blip = radarObjecs[i].get()) {
            placeMarkers(help, *blip, i < borderObjects.size() ? borderObjects[i].get() : nullptr);
        }
    }
}

void RadarScript::followPlayer(sw::Transform& help) {
    transform().setPosition(help.position());
    // The heading comes from the parent because placeMarkers turns help itself towards the
    // destination; reading help would make the map turn with it.
    if (const sw::Transform* heading = help.parent()) {
        const sw::Quat q = heading->rotation();
        // Keeping only y and w and normalizing leaves the turn about the vertical axis. A pure
        // tilt of 60 degrees, (0.5, 0, 0, 0.866), becomes (0, 0, 0, 1), so the map stays level.
        transform().setRotation(sw::Quat{0.0f, q.y, 0.0f, q.w}.normalized());
    }
}

void RadarScript::placeMarkers(sw::Transform& help, sw::GameObject& blip, sw::GameObject* border) {
    // A destination exactly at switchDistance still counts as on the map.
    const bool outside = sw::distance(blip.transform().position(), help.position()) > switchDistance;
    if (outside) {
        help.lookAt(blip.transform().position());
    }
    if (border) {
        if (outside) {
            // Relies on the lookAt above for the direction. With a switchDistance of 50 and a
            // destination 80 away, the border marker sits 50 from the map's centre on the line
            // towards it.
            border->transform().setPosition(transform().position() + help.forward() * switchDistance);
        }
        border->setLayer(outside ? radarLayer_ : invisibleLayer_);
    }
    blip.setLayer(outside ? invisibleLayer_ : radarLayer_);
}

} // namespace sitework
