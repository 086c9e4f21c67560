#include "platform/physics/VehicleController.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/Button.h"
#include "tests/platform/EngineFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sw::test {
namespace {

// A 1.2 t truck on four wheels on flat ground, facing +z.
class VehicleTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject* truck = nullptr;
    Rigidbody* body = nullptr;
    VehicleController* controller = nullptr;
    std::vector<WheelCollider*> wheels;

    void SetUp() override {
        world().createObject("Ground").addComponent<GroundCollider>();
        truck = &world().createObject("Truck");
        truck->transform().setPosition({0, 1.0f, 0});
        body = &truck->addComponent<Rigidbody>();
        body->mass = 1200.0f;
        auto& chassis = truck->addComponent<BoxCollider>();
        chassis.size = {1.8f, 0.8f, 4.0f};
        chassis.center = {0, 0.3f, 0};
        controller = &truck->addComponent<VehicleController>();
        for (const Vec3 at :
             {Vec3{-0.85f, 0, 1.4f}, Vec3{0.85f, 0, 1.4f}, Vec3{-0.85f, 0, -1.4f}, Vec3{0.85f, 0, -1.4f}}) {
            GameObject& wheel = world().createObject("Wheel", &truck->transform());
            wheel.transform().setLocalPosition(at);
            wheels.push_back(&wheel.addComponent<WheelCollider>());
            wheels.back()->radius = 0.4f;
        }
        seconds(1.5f); // settle on the springs
    }

    World& world() { return *engine.world; }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) {
            world().frame();
        }
    }
    Vec3 position() const { return truck->transform().position(); }
    float forwardSpeed() const { return dot(body->velocity(), truck->transform().forward()) * 3.6f; }
};

TEST_F(VehicleTest, ItStandsOnItsSprungWheels) {
    for (const WheelCollider* wheel : wheels) {
        EXPECT_TRUE(wheel->isGrounded());
        Vec3 at;
        Quat turned;
        wheel->getWorldPose(at, turned);
        EXPECT_NEAR(at.y, wheel->radius, 0.01f);
    }
    // The springs carry 300 kg each: 8.4 cm in, so the truck rides 0.4 + 0.3 - 0.084 above the ground.
    EXPECT_NEAR(position().y, 0.616f, 0.02f);
    EXPECT_LT(controller->currentSpeed(), 0.5f);
    EXPECT_LT(angle(truck->transform().rotation(), Quat::identity()), 0.5f);
}

TEST_F(VehicleTest, ThrottleDrivesItStraightAheadAndTheWheelsRoll) {
    controller->throttle = true;
    seconds(2.0f);
    EXPECT_GT(position().z, 8.0f);
    EXPECT_NEAR(position().x, 0.0f, 0.1f);
    EXPECT_GT(controller->currentSpeed(), 30.0f);
    EXPECT_NEAR(controller->currentSpeed(), body->velocity().length() * 3.6f, 1e-3f);
    for (const WheelCollider* wheel : wheels) {
        // Rolling without slip: speed / circumference.
        EXPECT_NEAR(wheel->rpm(), forwardSpeed() / 3.6f / (2 * 3.14159f * 0.4f) * 60.0f, 40.0f);
    }
}

TEST_F(VehicleTest, ItTopsOutAtMaxSpeedAndBoostRaisesIt) {
    controller->throttle = true;
    seconds(8.0f);
    EXPECT_NEAR(controller->currentSpeed(), controller->maxSpeed, 3.0f);
    controller->boost = true;
    seconds(8.0f);
    EXPECT_NEAR(controller->currentSpeed(), controller->maxSpeed * controller->boostFactor, 4.0f);
}

TEST_F(VehicleTest, BrakeStopsItAndThenBacksItUp) {
    controller->throttle = true;
    seconds(2.0f);
    controller->throttle = false;
    controller->brake = true;
    float slowest = forwardSpeed();
    for (int i = 0; i < 60 * 6; ++i) {
        world().frame();
        slowest = std::min(slowest, forwardSpeed());
    }
    EXPECT_LT(forwardSpeed(), -5.0f); // backing up
    EXPECT_GT(slowest, -controller->maxReverseSpeed - 2.0f);
}

TEST_F(VehicleTest, SteeringRightTurnsItRight) {
    controller->throttle = true;
    controller->right = true;
    seconds(2.0f);
    EXPECT_GT(position().x, 1.0f);
    const float yaw = truck->transform().eulerAngles().y;
    EXPECT_GT(yaw, 10.0f);
    EXPECT_LT(yaw, 180.0f);
    // Only the front wheels steer.
    EXPECT_NEAR(wheels[0]->steerAngle, controller->maxSteerAngle, 1e-4f);
    EXPECT_EQ(wheels[2]->steerAngle, 0.0f);
}

TEST_F(VehicleTest, DisabledItGivesNoPowerAndHoldsTheBrakes) {
    controller->setEnabled(false);
    controller->throttle = true;
    seconds(2.0f);
    EXPECT_NEAR(position().z, 0.0f, 0.05f);
    for (const WheelCollider* wheel : wheels) {
        EXPECT_EQ(wheel->motorTorque, 0.0f);
        EXPECT_GT(wheel->brakeTorque, 0.0f);
    }
    controller->setEnabled(true);
    seconds(1.0f);
    EXPECT_GT(position().z, 1.0f);
}

TEST_F(VehicleTest, TheKeyboardAxesDriveItUnlessTurnedOff) {
    world().input().setAxis("Vertical", 1.0f);
    controller->useKeyboard = false;
    seconds(1.0f);
    EXPECT_NEAR(position().z, 0.0f, 0.05f);
    controller->useKeyboard = true;
    seconds(1.0f);
    EXPECT_GT(position().z, 1.0f);
}

TEST_F(VehicleTest, AHeldOnScreenButtonDrivesIt) {
    GameObject& buttonObject = world().createObject("RaceButton");
    auto& button = buttonObject.addComponent<Button>();
    controller->throttleButton = button;
    seconds(0.5f);
    EXPECT_NEAR(position().z, 0.0f, 0.05f);
    ASSERT_TRUE(button.press());
    seconds(1.0f);
    EXPECT_GT(position().z, 1.0f);
}

struct Destination {
    const char* name;
    Vec3 target;
};

class DriveTowardsTest : public VehicleTest, public ::testing::WithParamInterface<Destination> {};

TEST_P(DriveTowardsTest, ItReachesTheTargetAndStopsThere) {
    const Vec3 target = GetParam().target;
    controller->driveTowards(target);
    for (int i = 0; i < 60 * 40 && !controller->hasArrived(); ++i) {
        world().frame();
    }
    ASSERT_TRUE(controller->hasArrived());
    EXPECT_FALSE(controller->isDrivingTowards());
    Vec3 offset = target - position();
    offset.y = 0;
    EXPECT_LE(offset.length(), controller->arrivalDistance);
    seconds(2.0f);
    EXPECT_LT(controller->currentSpeed(), 1.0f);
    offset = target - position();
    offset.y = 0;
    EXPECT_LT(offset.length(), 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Targets, DriveTowardsTest,
                         ::testing::Values(Destination{"AheadAndAside", {8, 0, 25}},
                                           Destination{"BehindTheCab", {-15, 0, -10}},
                                           Destination{"InsideTheTurningCircle", {3, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleTest, AScenarioSendsItToAnObjectByName) {
    world().createObject("ParkZone").transform().setPosition({0, 0, 12});
    ASSERT_TRUE(world().call(*controller, "driveTowardsObject", std::string("ParkZone")));
    seconds(10.0f);
    EXPECT_TRUE(controller->hasArrived());
    EXPECT_NEAR(position().z, 12.0f, 1.5f);

    world().call(*controller, "driveTowardsObject", std::string("Nowhere"));
    const auto& lines = world().log().lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Log::Line& line) {
        return line.text == "Truck: VehicleController cannot drive to \"Nowhere\": no such active object";
    }));
}

TEST_F(VehicleTest, TheFollowCameraAimsAtTheTargetOrTheVehicle) {
    EXPECT_EQ(&controller->cameraTarget(), truck);
    GameObject& cab = world().createObject("Cab", &truck->transform());
    controller->followCameraTarget = cab;
    EXPECT_EQ(&controller->cameraTarget(), &cab);
}

TEST(WheelColliderAlone, AWheelWithoutABodyIsAnErrorAndHangsAtRest) {
    Engine engine;
    GameObject& loose = engine.world->createObject("LooseWheel");
    loose.transform().setPosition({0, 2, 0});
    auto& wheel = loose.addComponent<WheelCollider>();
    engine.frames(3);
    EXPECT_TRUE(
        engine.world->log().contains("LooseWheel: WheelCollider needs a Rigidbody on its object or above"));
    EXPECT_FALSE(wheel.isGrounded());
    Vec3 at;
    Quat turned;
    wheel.getWorldPose(at, turned);
    EXPECT_TRUE(approxEqual(at, Vec3{0, 2 - wheel.suspensionDistance, 0}));
}

} // namespace
} // namespace sw::test
