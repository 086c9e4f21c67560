#include "platform/render/FollowCamera.h"

#include "platform/render/CameraAnchor.h"
#include "tests/platform/EngineFixture.h"

#include <gtest/gtest.h>

namespace sw::test {
namespace {

// A camera that follows anchors, and two machines facing +z that each carry one.
struct FollowCameraTest : ::testing::Test {
    Engine engine;
    World& world = *engine.world;
    FollowCamera* camera = nullptr;

    void SetUp() override {
        camera = &world.createObject("Camera").addComponent<FollowCamera>();
        camera->followsAnchors = true;
    }

    GameObject& machine(const char* name, Vec3 at, float distance, float height, float yaw = 0.0f) {
        GameObject& object = world.createObject(name);
        object.transform().setPosition(at);
        auto& anchor = object.addComponent<CameraAnchor>();
        anchor.distance = distance;
        anchor.height = height;
        anchor.lookHeight = 0.0f;
        anchor.yaw = yaw;
        return object;
    }

    Vec3 cameraAt() const { return camera->transform().position(); }
};

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(FollowCameraTest, StandsWhereTheMachinesAnchorSaysAndFollowsItAsItMoves) {
    GameObject& truck = machine("Truck", {0, 0, 0}, 9.0f, 4.0f);
    world.frame();
    EXPECT_EQ(camera->target.get(), &truck);
    expectNear(cameraAt(), {0, 4, -9});
    EXPECT_NEAR(camera->transform().forward().z, 9.0f / std::sqrt(81.0f + 16.0f), 1e-3f) << "it looks at it";

    truck.transform().setPosition({5, 0, 40});
    world.frame();
    expectNear(cameraAt(), {5, 4, 31});
}

TEST_F(FollowCameraTest, TheMachineThatCameOnLastIsFollowedAndTheNextTakesOverWhenItGoes) {
    GameObject& first = machine("First", {0, 0, 0}, 9.0f, 4.0f);
    world.frame();
    GameObject& second = machine("Second", {20, 0, 0}, 9.0f, 4.0f);
    second.setActive(false);
    world.frame();
    EXPECT_EQ(camera->target.get(), &first) << "an object that is off is not followed";

    // The mission hands over to its second vehicle: the first goes off, the second comes on.
    first.setActive(false);
    second.setActive(true);
    world.frame();
    EXPECT_EQ(camera->target.get(), &second);
    expectNear(cameraAt(), {20, 4, -9});

    second.setActive(false);
    world.frame();
    EXPECT_EQ(camera->target.get(), nullptr) << "nothing to follow: it stays where it is";
    expectNear(cameraAt(), {20, 4, -9});
}

TEST_F(FollowCameraTest, AnOperatorsViewStandsRoundFromBehindAndThePlayerZoomsAndOrbits) {
    machine("Crane", {0, 0, 0}, 10.0f, 5.0f, 90.0f);
    world.frame();
    expectNear(cameraAt(), {-10, 5, 0});

    camera->Orbit(-90.0f);
    world.frame();
    expectNear(cameraAt(), {0, 5, -10});

    camera->Zoom(1.0f);
    world.frame();
    expectNear(cameraAt(), {0, 4.5f, -9});

    // Zoom stops at its limits however far the wheel turns.
    camera->Zoom(100.0f);
    EXPECT_FLOAT_EQ(camera->zoom(), camera->minZoom);
    camera->Zoom(-100.0f);
    EXPECT_FLOAT_EQ(camera->zoom(), camera->maxZoom);
}

// The camera keys tilt the view over the machine at the same distance; tilted, it stays above the horizon and
// short of overhead, and a reset puts zoom, orbit and tilt back to the anchor's view.
TEST_F(FollowCameraTest, TheViewTiltsAtItsDistanceWithinItsLimitsAndResetsToTheAnchors) {
    machine("Truck", {0, 0, 0}, 10.0f, 0.0f);
    world.frame();
    expectNear(cameraAt(), {0, 0, -10});

    camera->Tilt(30.0f);
    world.frame();
    expectNear(cameraAt(), {0, 5, -8.660254f});

    camera->Tilt(-100.0f);
    EXPECT_FLOAT_EQ(camera->tilt(), FollowCamera::minTilt);
    world.frame();
    expectNear(cameraAt(), {0, 0, -10}); // the anchor's own level view, not below it
    camera->Tilt(1000.0f);
    EXPECT_FLOAT_EQ(camera->tilt(), FollowCamera::maxTilt);
    world.frame();
    expectNear(cameraAt(), {0, 8.191520f, -5.735764f}); // 55 degrees up

    camera->Orbit(90.0f);
    camera->Zoom(2.0f);
    camera->ResetView();
    world.frame();
    expectNear(cameraAt(), {0, 0, -10});
}

TEST_F(FollowCameraTest, ACameraThatDoesNotFollowAnchorsKeepsTheTargetItIsGiven) {
    camera->followsAnchors = false;
    machine("Truck", {0, 0, 0}, 9.0f, 4.0f);
    GameObject& tipper = world.createObject("Tipper");
    tipper.transform().setPosition({0, 0, 10});
    camera->target = tipper;
    world.frame();
    EXPECT_EQ(camera->target.get(), &tipper);
    expectNear(cameraAt(), {0, camera->height, 10 - camera->distance}); // no anchor: its own distance, height
}

} // namespace
} // namespace sw::test
