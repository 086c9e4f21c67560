#pragma once

#include "platform/Component.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// The level root: wakes the content of the mission being played, one child per mission.
class LevelsHandlerScript : public sw::Component {
public:
    int currentLevel = 0;

    static void registerType(sw::TypeRegistry& registry);

    void awake() override;

    void InitializeLevels();
    void DeactiveAllLevels();
};

} // namespace sitework
