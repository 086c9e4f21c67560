#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <vector>

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// One mission's content: shows the standard or premium vehicle the player chose for it.
class LevelScript : public sw::Component {
public:
    static sw::Ref<LevelScript> instance;

    std::vector<sw::Ref<sw::GameObject>> FreeVehicles;
    std::vector<sw::Ref<sw::GameObject>> ProVehicles;

    static void registerType(sw::TypeRegistry& registry);

    void awake() override;

    // Hands the mission over to its second vehicle of the chosen variant.
    void ActiveFreeVehicle();
    void ActiveProVehicle();

private:
    void handOver(const std::vector<sw::Ref<sw::GameObject>>& vehicles, const char* listName);
    void activateFirst(const std::vector<sw::Ref<sw::GameObject>>& vehicles, const char* listName);
};

} // namespace sitework
