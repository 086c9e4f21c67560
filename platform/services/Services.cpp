/*
 * Routes notifications into the attached world's post and, when that world detaches, cuts the
 * route and has the services forget their handlers.
 */
#include "platform/services/Services.h"

#include "platform/services/AdService.h"
#include "platform/services/PlacementAdService.h"
#include "platform/services/RewardFacility.h"
#include "platform/World.h"

namespace sw {

void Services::attach(World& world) {
    world_ = &world;
    notifier_.attach([&world](std::function<void()> notification) { world.post(std::move(notification)); });
}

void Services::detach(World& world) {
    // Only the current world may detach: after attach(A) and attach(B), detach(A) changes nothing.
    if (world_ != &world) {
        return;
    }
    world_ = nullptr;
    notifier_.detach();
    ads().releaseHandlers();
    placements().releaseHandlers();
    dailyRewards().releaseHandlers();
    timedRewards().releaseHandlers();
}

} // namespace sw
