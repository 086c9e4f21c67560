/*
 * Keeps a plain tally of filled beds: starting publishes the counter through Instance and zeroes
 * it, and each FillingSand call adds one with no target to reach.
 */
#include "missions/ground/SandFillerFreeMode.h"

#include "platform/TypeRegistry.h"

namespace sitework {

sw::Ref<SandFillerFreeMode> SandFillerFreeMode::Instance;

void SandFillerFreeMode::registerType(sw::TypeRegistry& registry) {
    registry.add<SandFillerFreeMode>("SandFillerFreeMode")
        .staticVar("Instance", &Instance)
        .field<int>("fillingsand", &SandFillerFreeMode::fillingsand)
        .op("FillingSand", &SandFillerFreeMode::FillingSand);
}

void SandFillerFreeMode::start() {
    Instance = this;
    fillingsand = 0;
}

void SandFillerFreeMode::FillingSand() {
    ++fillingsand;
}

} // namespace sitework
