#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <vector>

namespace sw {
class GameObject;
class Text;
class TypeRegistry;
} // namespace sw

namespace sitework {

// Counts the crates delivered in a forklift mission: the first opens the next parking place and asks for
// another load, the second completes the mission.
class CrateManager : public sw::Component {
public:
    std::vector<sw::Ref<sw::GameObject>> ParkingPositions;
    sw::Ref<sw::Text> objText; // the message line
    int materialCount = 0;

    static sw::Ref<CrateManager> instance;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;

    // One crate delivered.
    void ShowText();

private:
    static constexpr int loads = 2;
    static constexpr float messageSeconds = 2.0f;

    sw::Routine ShowTextRoutine();
};

} // namespace sitework
