#include "machines/Player.h"
#include "platform/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "tests/HostedGame.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace sitework {
namespace {

// The machines that work the ground standing on it run on crawler tracks; the trucks, cranes, forklift and
// car keep their wheels.
const std::set<std::string> crawlers = {"Excavator",     "BladeBlower",  "DemolishCrane",
                                        "HammerMachine", "DrillMachine", "StoneCutter"};

void collectTracks(const sw::GameObject& object, std::vector<const sw::Renderer*>& tracks) {
    for (const sw::Renderer* renderer : object.getComponents<sw::Renderer>()) {
        if (renderer->mesh() == sw::PrimitiveMesh::TrackLoop) {
            tracks.push_back(renderer);
        }
    }
    for (const sw::Transform* child : object.transform().children()) {
        collectTracks(child->gameObject(), tracks);
    }
}

std::vector<std::string> machineNames() {
    std::ifstream in(std::filesystem::path(SITEWORK_SOURCE_DIR) / "content/templates/Machines.json");
    const nlohmann::json file = nlohmann::json::parse(in);
    std::vector<std::string> names;
    for (const auto& machine : file.at("templates")) {
        names.push_back(machine.at("name").get<std::string>());
    }
    return names;
}

// Free mode includes every machine template.
class TrackedMachinesTest : public test::HostedGame {
protected:
    TrackedMachinesTest()
        : HostedGame("content") {
        world().scenes().loadScene("FreeMode");
        world().frame();
    }

    // A copy of the template hanging still in the air, far off the site, so nothing but its own speed moves
    // it.
    sw::GameObject& place(const std::string& name, float x) {
        const sw::GameObject* original = world().scenes().activeScene()->templateNamed(name);
        EXPECT_TRUE(original) << "no template";
        sw::GameObject& machine = world().instantiate(*original, {x, 50, 400}, sw::Quat::identity());
        machine.getComponent<sw::Rigidbody>()->setUseGravity(false);
        return machine;
    }
};

TEST_F(TrackedMachinesTest, EachCrawlerRunsBothTracksWhileItDrivesAndOnlyCrawlersHaveTracks) {
    float x = 200;
    for (const std::string& name : machineNames()) {
        SCOPED_TRACE(name);
        sw::GameObject& machine = place(name, x += 20);
        std::vector<const sw::Renderer*> tracks;
        collectTracks(machine, tracks);
        const Player* rig = machine.getComponent<Player>();
        ASSERT_TRUE(rig);
        if (!crawlers.count(name)) {
            EXPECT_TRUE(tracks.empty());
            EXPECT_EQ(rig->WheelType, WheelTypes::Wheels);
            continue;
        }
        EXPECT_EQ(rig->WheelType, WheelTypes::Chain);
        ASSERT_EQ(tracks.size(), 2u);
        frames(2);
        EXPECT_EQ(tracks[0]->material().mainTextureOffset().x, 0.0f) << "standing, the tracks stand";
        machine.getComponent<sw::Rigidbody>()->setVelocity(machine.transform().forward() * 4.0f);
        frames(3);
        const float run = tracks[0]->material().mainTextureOffset().x;
        EXPECT_GT(run, 0.0f);
        EXPECT_EQ(tracks[1]->material().mainTextureOffset().x, run) << "both tracks run together";
    }
}

} // namespace
} // namespace sitework
