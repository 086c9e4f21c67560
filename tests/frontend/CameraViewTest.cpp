/*
 * Checks that a vehicle's chase view, which takes the place of the main camera, still shakes with
 * that camera. Each check runs a frame, gathers the scene into a draw list, collects the camera
 * views from it and turns the view matrix back into a rotation. The steady rotation is taken
 * first, and later ones are measured against it.
 */
#include "frontend/CameraView.h"

#include "frontend/DrawList.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"
#include "platform/render/Camera.h"
#include "platform/services/CameraShake.h"
#include "tests/platform/EngineFixture.h"

#include <gtest/gtest.h>

namespace sw::test {
namespace {

// A vehicle whose chase view takes over the full-window camera, and a shake on that camera.
struct CameraViewTest : ::testing::Test {
    Engine engine;
    World& world = *engine.world;
    GameObject& truck = world.createObject("Truck");
    GameObject& camera = world.createObject("Main Camera");
    CameraShake* shake = nullptr;

    void SetUp() override {
        // A kinematic truck does not fall, so the view can differ between frames by the shake
        // alone.
        truck.addComponent<Rigidbody>().setIsKinematic(true);
        truck.addComponent<VehicleController>().followCameraTarget = &truck;
        camera.addComponent<Camera>();
        shake = &camera.addComponent<CameraShake>();
    }

    // A view matrix maps world to camera, so its inverse holds the camera's own rotation. One view
    // is expected, as the chase view replaces the main camera's and does not add to it.
    Quat viewTurn() {
        DrawList scene;
        scene.gather(world);
        const std::vector<CameraView> views = CameraView::collect(scene, 1280, 720);
        EXPECT_EQ(views.size(), 1u);
        const glm::mat4 toWorld = glm::inverse(views.front().view);
        const glm::quat turn = glm::quat_cast(glm::mat3(toWorld));
        return {turn.x, turn.y, turn.z, turn.w};
    }
};

// Gives degrees. The absolute value is needed because q and -q are the same rotation, and the cap
// at 1 keeps rounding from taking acos out of its range. A dot product of 0.5 gives 2 * 60 = 120.
float angleBetween(Quat a, Quat b) {
    const float d = std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(d, 1.0f)) * 57.2958f;
}

TEST_F(CameraViewTest, TheChaseViewCarriesTheShakeOfTheCameraItReplaces) {
    world.frame();
    const Quat steady = viewTurn();
    shake->addStress(1.0f);
    world.frame();
    const Quat shaken = viewTurn();
    EXPECT_GT(angleBetween(steady, shaken), 0.5f) << "a hit is felt in the chase view";
    // The tilt is multiplied on the right, so it applies in the camera's own axes.
    EXPECT_NEAR(angleBetween(steady * shake->tilt(), shaken), 0.0f, 0.05f);

    shake->setEnabled(false);
    world.frame();
    EXPECT_NEAR(angleBetween(steady, viewTurn()), 0.0f, 0.05f) << "a disabled shake leaves the view still";
}

} // namespace
} // namespace sw::test
