#pragma once

#include "missions/ground/WorkCounter.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// Counts the sand beds filled in free mode; there is no bar and nothing to complete.
class SandFillerFreeMode : public WorkCounter {
public:
    static sw::Ref<SandFillerFreeMode> Instance;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void FillingSand() override;
};

} // namespace sitework
