/*
 * Turns each reported pour into a higher bar and a lower drum, and completes the mission once the
 * bar is full. start publishes the component through the static Instance, which IncreaseCement
 * reads when it reports a pour, so start has to run before the first report.
 */
#include "missions/ground/ConcreateMachineController.h"

#include "missions/ground/GroundCheck.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace sitework {

sw::Ref<ConcreateMachineController> ConcreateMachineController::Instance;

namespace {

// From an empty bar, 83 pours add up to 0.996, so it takes the 84th to reach 1.
constexpr float barPerPour = 0.012f;

} // namespace

void ConcreateMachineController::registerType(sw::TypeRegistry& registry) {
    registry.add<ConcreateMachineController>("ConcreateMachineController")
        .staticVar("Instance", &Instance)
        .field("filler", &ConcreateMachineController::filler)
        .field("mesh", &ConcreateMachineController::mesh)
        .field<int>("fillingsand", &ConcreateMachineController::fillingsand)
        .op("FillingSand", &ConcreateMachineController::FillingSand)
        .validate([](const ConcreateMachineController& counter) {
            return GroundCheck::unset({{"filler", bool(counter.filler), "the pours have no bar to fill"},
                                       {"mesh", bool(counter.mesh), "the drum has no concrete to empty"}});
        });
}

void ConcreateMachineController::start() {
    Instance = this;
    fillingsand = 0;
}

// The drum shows what was left before this pour, so it runs one pour behind the bar.
void ConcreateMachineController::FillingSand() {
    ++fillingsand;
    if (sw::GameObject* drum = mesh.get()) {
        const sw::Vec3 scale = drum->transform().localScale();
        // The bar is read before this pour is added: at 0.24 the drum shrinks to 0.76, then the
        // bar moves on to 0.252.
        drum->transform().setLocalScale({scale.x, 1.0f - fillOf(filler), scale.z});
    }
    addToBar(filler, barPerPour);
    if (isFull(filler)) {
        completeMission();
    }
}

} // namespace sitework
