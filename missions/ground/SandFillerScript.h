#pragma once

#include "missions/ground/WorkCounter.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// Counts the sand beds filled in a career mission and completes it when all of them are.
class SandFillerScript : public WorkCounter {
public:
    static sw::Ref<SandFillerScript> Instance;

    sw::Ref<sw::Image> filler; // replaced at start by the mission controller's park bar
    float totalVal = 0.0f;     // beds to fill
    float FillVal = 0.0f;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void FillingSand() override;
};

} // namespace sitework
