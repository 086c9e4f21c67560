#pragma once

#include "missions/ground/WorkCounter.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// Counts the concrete poured into the forms: the bar rises and the concrete in the machine's drum sinks with
// every pour, and the mission completes when the bar is full.
class ConcreateMachineController : public WorkCounter {
public:
    static sw::Ref<ConcreateMachineController> Instance;

    sw::Ref<sw::Image> filler;
    sw::Ref<sw::GameObject> mesh; // the concrete in the drum

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void FillingSand() override;
};

} // namespace sitework
