#pragma once

#include "missions/ground/WorkCounter.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// Counts the water poured on the road, one level event a unit, and completes the mission after 145 of them.
class WaterFiller : public WorkCounter {
public:
    static sw::Ref<WaterFiller> Instance;

    sw::Ref<sw::Image> filler;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void FillingSand() override;
};

} // namespace sitework
