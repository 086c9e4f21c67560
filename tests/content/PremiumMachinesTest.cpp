#include "platform/physics/VehicleController.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "tests/HostedGame.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace sitework::premium::test {
namespace {

using nlohmann::json;

const std::filesystem::path contentDir = std::filesystem::path(SITEWORK_SOURCE_DIR) / "content";

json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

// The garage's ratings (VS_free) wherever the garage sits in its scene; null when there is none.
json garageRatings(const json& object) {
    for (const json& component : object.value("components", json::array())) {
        if (component.value("type", "") == "VehicleSelectionScript") {
            return component.at("fields").at("VS_free");
        }
    }
    for (const json& child : object.value("children", json::array())) {
        if (json found = garageRatings(child); !found.is_null()) {
            return found;
        }
    }
    return json();
}

// The ratings of garage vehicle `number`; the premium variant shows 30 acceleration and 20 power points more.
json ratingsOf(int number) {
    const json garage = readJson(contentDir / "scenes/LevelSelection.json");
    for (const json& object : garage.at("objects")) {
        if (const json ratings = garageRatings(object); !ratings.is_null()) {
            return ratings.at(number);
        }
    }
    return json();
}

struct Kind {
    const char* machine;
    int garageNumber;
};

// A standard machine and its premium variant side by side on open ground, both at full throttle.
class PremiumMachinesTest : public sitework::test::HostedGame, public testing::WithParamInterface<Kind> {
protected:
    PremiumMachinesTest()
        : HostedGame("content") {
        const std::filesystem::path trial =
            std::filesystem::path(testing::TempDir()) / ("sitework-premium-" + std::to_string(getpid()));
        std::filesystem::remove_all(trial);
        std::filesystem::create_directories(trial / "templates");
        std::filesystem::create_directories(trial / "scenes");
        for (const char* file : {"Machines.json", "Premium.json"}) {
            std::filesystem::copy_file(contentDir / "templates" / file, trial / "templates" / file);
        }
        const std::string kind = GetParam().machine;
        const json scene = {{"include", {"../templates/Machines.json", "../templates/Premium.json"}},
                            {"objects",
                             {{{"name", "Ground"},
                               {"components",
                                {{{"type", "BoxCollider"},
                                  {"fields", {{"size", {100, 1, 2000}}, {"center", {0, -0.5, 900}}}}}}}},
                              machine("Standard", kind, -15.0f),
                              machine("Premium", "Premium" + kind, 15.0f)}}};
        std::ofstream(trial / "scenes/Trial.json") << scene.dump();
        sw::BuildList list(trial);
        list.add("Trial", trial / "scenes/Trial.json");
        host().setBuildList(std::move(list));
        EXPECT_TRUE(world().scenes().loadScene("Trial"));
        world().frame();
        for (const auto& line : world().log().lines()) {
            ADD_FAILURE() << line.text;
        }
        trial_ = trial;
    }
    ~PremiumMachinesTest() override { std::filesystem::remove_all(trial_); }

    static json machine(const std::string& name, const std::string& from, float x) {
        return {{"name", name}, {"from", from}, {"transform", {{"position", {x, 1, 0}}}}};
    }

    sw::VehicleController& controller(const char* name) {
        return *world().find(name)->getComponent<sw::VehicleController>();
    }
    float at(const char* name) { return world().find(name)->transform().position().z; }
    float speed(const char* name) { return controller(name).currentSpeed(); }

private:
    std::filesystem::path trial_;
};

TEST_P(PremiumMachinesTest, PremiumPullsAwayAndRunsFasterByItsGarageRatings) {
    const json ratings = ratingsOf(GetParam().garageNumber);
    const float acceleration = ratings.at("Acceleration").get<float>();
    const float power = ratings.at("Power").get<float>();
    const float pullsAway = (acceleration + 30.0f) / acceleration;
    const float runs = (power + 20.0f) / power;

    // Away from a standstill, once both stand on their wheels, and before either reaches its top speed: the
    // distance goes with the acceleration.
    seconds(1.0f);
    const float standardFrom = at("Standard"), premiumFrom = at("Premium");
    controller("Standard").throttle = controller("Premium").throttle = true;
    seconds(1.0f);
    const float standardStart = at("Standard") - standardFrom, premiumStart = at("Premium") - premiumFrom;
    ASSERT_GT(standardStart, 1.0f) << "the standard machine drives";
    // No tyre holds much more than 1 g: a premium rated past that pulls away at its grip.
    const float standardAcceleration = 2.0f * standardStart; // m/s² over that second
    const float expected = std::min(pullsAway, 9.81f / standardAcceleration);
    EXPECT_NEAR(premiumStart / standardStart, expected, 0.1f * expected)
        << standardStart << " m against " << premiumStart << " m in the first second";

    // Held on, each settles at its top speed, which goes with the power.
    seconds(14.0f);
    ASSERT_GT(speed("Standard"), 0.9f * controller("Standard").maxSpeed) << "both at their top speed";
    EXPECT_NEAR(speed("Premium") / speed("Standard"), runs, 0.05f * runs)
        << speed("Standard") << " km/h against " << speed("Premium") << " km/h";
}

INSTANTIATE_TEST_SUITE_P(DrivingKinds, PremiumMachinesTest,
                         testing::Values(Kind{"DumpTruck", 2}, Kind{"BlowerTruck", 1}, Kind{"RoadRoller", 3},
                                         Kind{"ConcreteMachine", 4}, Kind{"SandThrower", 5},
                                         Kind{"WaterTanker", 9}, Kind{"BladeBlower", 13}, Kind{"Crane", 0},
                                         Kind{"HookCrane", 10}, Kind{"DrillMachine", 12}),
                         [](const testing::TestParamInfo<Kind>& info) { return info.param.machine; });

} // namespace
} // namespace sitework::premium::test
