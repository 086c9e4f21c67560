#pragma once

#include "missions/ground/WorkCounter.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// Counts the sand heaps the road roller flattens and completes the mission when all of them are.
class RoadRollerScript : public WorkCounter {
public:
    static sw::Ref<RoadRollerScript> Instance;

    sw::Ref<sw::Image> filler; // replaced at start by the mission controller's park bar
    float totalVal = 0.0f;     // passes over heaps needed

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void FillingSand() override;
};

} // namespace sitework
