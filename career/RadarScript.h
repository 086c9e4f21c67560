#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <vector>

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The minimap: follows the player and marks the destination, on the map or on its rim when it is farther.
class RadarScript : public sw::Component {
public:
    // The current destination, and the object whose transform stands for the player on the map.
    static sw::Ref<sw::GameObject> trackedObjects;
    static sw::Ref<sw::GameObject> helpTransform;
    static sw::Ref<RadarScript> instance;

    std::vector<sw::Ref<sw::GameObject>> radarObjecs;
    sw::Ref<sw::GameObject> radarPrefab;
    std::vector<sw::Ref<sw::GameObject>> borderObjects;
    float switchDistance = 0.0f;

    static void registerType(sw::TypeRegistry& registry);

    void awake() override;
    void update() override;

    void creatRadarObjects();
    void ChangeTrackedObjects();

private:
    void followPlayer(sw::Transform& help);
    void placeMarkers(sw::Transform& help, sw::GameObject& blip, sw::GameObject* border);

    int radarLayer_ = 0;
    int invisibleLayer_ = 0;
};

} // namespace sitework
