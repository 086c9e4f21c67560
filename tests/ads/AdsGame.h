#pragma once

#include "ads/AdsMediatorManager.h"
#include "platform/services/HeadlessServices.h"
#include "tests/HostedGame.h"

#include <string>
#include <vector>

namespace sitework::test {

// The ad fixtures of tests/ads/fixtures in a program of their own.
class AdsGame : public HostedGame {
protected:
    AdsGame()
        : HostedGame("tests/ads/fixtures") {}

    // Loads a scene of the fixtures, as the first or on top of the others.
    void load(const std::string& scene, sw::LoadMode mode = sw::LoadMode::Single) {
        world().scenes().loadScene(scene, mode);
        world().scenes().processRequests();
    }
    // Long enough for every handler of the fixtures to have started and its first load to be answered.
    void settle() { seconds(1.5f); }

    sw::HeadlessServices& services() { return host().services(); }
    sw::HeadlessAdService& ads() { return services().ads(); }
    AdsMediatorManager& mediator() { return *AdsMediatorManager::instance; }
    std::size_t calls(const std::string& line) { return services().log().count(line); }
    const std::vector<std::string>& log() { return services().log().lines(); }
};

} // namespace sitework::test
