#include "missions/crane/ChainHandler.h"

#include "platform/physics/VehicleController.h"
#include "platform/render/Renderer.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void ChainHandler::registerType(sw::TypeRegistry& registry) {
    registry.add<ChainHandler>("ChainHandler")
        .field("scrollSpeedmove", &ChainHandler::scrollSpeedmove)
        .field("meshrenderer", &ChainHandler::meshrenderer)
        .field("cantroller", &ChainHandler::cantroller);
}

void ChainHandler::start() {
    meshrenderer = getComponent<sw::Renderer>();
}

void ChainHandler::update() {
    if (!meshrenderer || !cantroller) {
        return;
    }
    // Game time times the current speed: the offset jumps when the speed changes, as on the phone.
    const float offset =
        static_cast<float>(world().time().time()) * cantroller->currentSpeed() * scrollSpeedmove;
    meshrenderer->material().setMainTextureOffset({offset, 0.0f});
}

} // namespace sitework
