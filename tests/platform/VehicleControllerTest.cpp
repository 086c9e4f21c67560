/*
 * Steps simulated vehicles through world frames and checks where they end up, how fast they go and
 * what their wheels and log report. Most tests build a scene, let the vehicle settle on its
 * springs, set inputs such as throttle or brake on the controller, and run frames before they
 * look. Inputs stay as set until changed, so the order of setting them and running frames is what
 * each test is about. Speeds are in km/h, distances in metres and angles in degrees. Limits such
 * as the top speed are read from the controller where possible, so retuning it moves the
 * expectations too.
 */
#include "platform/physics/VehicleController.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/Button.h"
#include "tests/platform/EngineFixture.h"
#include "tests/platform/SiteMachines.h"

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
    // In the order created: the two front wheels (z = 1.4) at 0 and 1, the two rear ones at 2 and
    // 3. The steering test relies on these indices.
    std::vector<WheelCollider*> wheels;

    void SetUp() override {
        world().createObject("Ground").addComponent<GroundCollider>();
        truck = &world().createObject("Truck");
        truck->transform().setPosition({0, 1.0f, 0});
        body = &truck->addComponent<Rigidbody>();
        body->setMass(1200.0f);
        auto& chassis = truck->addComponent<BoxCollider>();
        chassis.setSize({1.8f, 0.8f, 4.0f});
        chassis.setCenter({0, 0.3f, 0});
        controller = &truck->addComponent<VehicleController>();
        for (const Vec3 at :
             {Vec3{-0.85f, 0, 1.4f}, Vec3{0.85f, 0, 1.4f}, Vec3{-0.85f, 0, -1.4f}, Vec3{0.85f, 0, -1.4f}}) {
            // Each wheel is a child of the truck, because a WheelCollider looks for its Rigidbody
            // on its own object or above. The positions are local to the truck.
            GameObject& wheel = world().createObject("Wheel", &truck->transform());
            wheel.transform().setLocalPosition(at);
            wheels.push_back(&wheel.addComponent<WheelCollider>());
            wheels.back()->radius = 0.4f;
        }
        seconds(1.5f); // settle on the springs
    }

    World& world() { return *engine.world; }
    // Counts sixty frames to a second and drops any part of a frame: 1.5 gives 90 frames, 0.51
    // gives 30.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) {
            world().frame();
        }
    }
    Vec3 position() const { return truck->transform().position(); }
    // Signed, unlike currentSpeed(): the velocity along the truck's nose, so it is negative when
    // backing. A velocity of -2 m/s along the nose gives -7.2 km/h.
    float forwardSpeed() const { return dot(body->velocity(), truck->transform().forward()) * 3.6f; }
};

TEST_F(VehicleTest, ItStandsOnItsSprungWheels) {
    for (const WheelCollider* wheel : wheels) {
        EXPECT_TRUE(wheel->isGrounded());
        Vec3 at;
        Quat turned;
        wheel->getWorldPose(at, turned);
        // The centre of a wheel that touches the ground is one radius above it, so 0.4 here.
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
    // currentSpeed() is the length of the whole velocity, so it can't tell forwards from
    // backwards. Tests that need the direction use forwardSpeed().
    EXPECT_NEAR(controller->currentSpeed(), body->velocity().length() * 3.6f, 1e-3f);
    // At 36 km/h the formula gives 10 / 2.513 * 60, about 239 rpm. The margin of 40 rpm leaves
    // room for some slip under power.
    for (const WheelCollider* wheel : wheels) {
        // Rolling without slip: speed / circumference.
        EXPECT_NEAR(wheel->rpm(), forwardSpeed() / 3.6f / (2 * 3.14159f * 0.4f) * 60.0f, 40.0f);
    }
}

TEST_F(VehicleTest, ItTopsOutAtMaxSpeedAndBoostRaisesIt) {
    controller->throttle = true;
    seconds(8.0f);
    EXPECT_NEAR(controller->currentSpeed(), controller->maxSpeed, 3.0f);
    // The throttle is still held, so boost alone must lift the cap from maxSpeed to maxSpeed *
    // boostFactor.
    controller->boost = true;
    seconds(8.0f);
    EXPECT_NEAR(controller->currentSpeed(), controller->maxSpeed * controller->boostFactor, 4.0f);
}

TEST_F(VehicleTest, BrakeStopsItAndThenBacksItUp) {
    controller->throttle = true;
    seconds(2.0f);
    controller->throttle = false;
    controller->brake = true;
    // Keeps the lowest signed speed over all 360 frames, which is the fastest moment of backing
    // up. Checking only the last frame would miss a brief run past the reverse cap.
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
    // Euler angles run from 0 to 360, so a left turn of 10 degrees would read as 350. The upper
    // bound of 180 is what rules that out.
    const float yaw = truck->transform().eulerAngles().y;
    EXPECT_GT(yaw, 10.0f);
    EXPECT_LT(yaw, 180.0f);
    // Only the front wheels steer.
    EXPECT_NEAR(wheels[0]->steerAngle, controller->maxSteerAngle, 1e-4f);
    EXPECT_EQ(wheels[2]->steerAngle, 0.0f);
}

TEST_F(VehicleTest, DisabledItGivesNoPowerAndHoldsTheBrakes) {
    controller->setEnabled(false);
    // Set while the controller is disabled: the input must be ignored, not merely absent.
    controller->throttle = true;
    seconds(2.0f);
    EXPECT_NEAR(position().z, 0.0f, 0.05f);
    for (const WheelCollider* wheel : wheels) {
        EXPECT_EQ(wheel->motorTorque, 0.0f);
        EXPECT_GT(wheel->brakeTorque, 0.0f);
    }
    // The throttle was never released, so enabling the controller is enough to set the truck
    // moving.
    controller->setEnabled(true);
    seconds(1.0f);
    EXPECT_GT(position().z, 1.0f);
}

TEST_F(VehicleTest, TheKeyboardAxesDriveItUnlessTurnedOff) {
    // The axis stays at 1 for the whole test, so useKeyboard is the only thing that differs
    // between the two halves.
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
    // A button that is assigned but not pressed must not count as throttle.
    seconds(0.5f);
    EXPECT_NEAR(position().z, 0.0f, 0.05f);
    // Nothing releases the button afterwards, so it counts as held for the whole second that
    // follows.
    ASSERT_TRUE(button.press());
    seconds(1.0f);
    EXPECT_GT(position().z, 1.0f);
}

struct Destination {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    Vec3 target;
};

class DriveTowardsTest : public VehicleTest, public ::testing::WithParamInterface<Destination> {};

TEST_P(DriveTowardsTest, ItReachesTheTargetAndStopsThere) {
    const Vec3 target = GetParam().target;
    controller->driveTowards(target);
    // Gives up after 40 simulated seconds, so a truck that circles its target fails the test
    // instead of hanging it.
    for (int i = 0; i < 60 * 40 && !controller->hasArrived(); ++i) {
        world().frame();
    }
    ASSERT_TRUE(controller->hasArrived());
    EXPECT_FALSE(controller->isDrivingTowards());
    Vec3 offset = target - position();
    // The truck's origin rides about 0.6 m above the ground and the targets lie at height 0. Only
    // the distance along the ground counts.
    offset.y = 0;
    EXPECT_LE(offset.length(), controller->arrivalDistance);
    // Arrival is reported once, but the truck must also stay: two seconds later it must be nearly
    // still and within 2 m.
    seconds(2.0f);
    EXPECT_LT(controller->currentSpeed(), 1.0f);
    offset = target - position();
    offset.y = 0;
    EXPECT_LT(offset.length(), 2.0f);
}

// The truck starts at the origin facing +z, so these points lie ahead to the right, behind to the
// left, and close beside it.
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

    // The call's result isn't checked here. What matters is the log line, compared whole, with the
    // vehicle's name and the missing object's name in it.
    world().call(*controller, "driveTowardsObject", std::string("Nowhere"));
    const auto& lines = world().log().lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Log::Line& line) {
        return line.text == "Truck: VehicleController cannot drive to \"Nowhere\": no such active object";
    }));
}

TEST_F(VehicleTest, TheFollowCameraAimsAtTheTargetOrTheVehicle) {
    // With no target set, the camera falls back to the vehicle's own object. Addresses are
    // compared, so an equal copy would not do.
    EXPECT_EQ(&controller->cameraTarget(), truck);
    GameObject& cab = world().createObject("Cab", &truck->transform());
    controller->followCameraTarget = cab;
    EXPECT_EQ(&controller->cameraTarget(), &cab);
}

TEST_F(VehicleTest, BrakeStopsItAndBacksUpOnlyWhenHeldOnOrPressedAgain) {
    controller->throttle = true;
    seconds(2.0f);
    controller->throttle = false;
    controller->brake = true;
    // Ends just before standstill, or after six seconds at most, so that the wait below starts
    // close to the moment the truck stops.
    for (int i = 0; i < 60 * 6 && forwardSpeed() > 0.5f; ++i) {
        world().frame();
    }
    // Half of reverseDelay has passed with the brake held, which is too soon for reverse to begin.
    seconds(controller->reverseDelay * 0.5f);
    EXPECT_GT(forwardSpeed(), -1.0f); // stopped, not yet backing
    seconds(2.0f);
    EXPECT_LT(forwardSpeed(), -3.0f); // held on: backing

    // The second way into reverse needs a fresh press at standstill, so the brake is released and
    // the truck must first come to rest. The ASSERT stops the test if it is still rolling.
    controller->brake = false;
    seconds(4.0f);
    ASSERT_LT(controller->currentSpeed(), 1.0f);
    controller->brake = true; // pressed again, standing
    seconds(0.5f);
    EXPECT_LT(forwardSpeed(), -1.0f);
}

TEST_F(VehicleTest, ForwardGripLimitsDrivingAndSidewaysGripLimitsTurning) {
    for (WheelCollider* wheel : wheels) {
        wheel->forwardFriction = 0.1f;
    }
    controller->throttle = true;
    seconds(2.0f);
    // 0.1 * 9.81 * 2 s * 3.6 is about 7.1 km/h, and 1 km/h is added as margin.
    EXPECT_LT(controller->currentSpeed(), 0.1f * 9.81f * 2.0f * 3.6f + 1.0f); // a tenth of g at most
    // Forward grip comes back so that the truck can gain speed. Now only sideways grip is scarce,
    // and it alone can limit the turn.
    for (WheelCollider* wheel : wheels) {
        wheel->forwardFriction = 1.5f;
        wheel->sidewaysFriction = 0.05f;
    }
    seconds(3.0f);
    controller->right = true;
    const float heading = truck->transform().eulerAngles().y;
    seconds(1.0f);
    // On ice it hardly turns: a grippy truck at this speed turns tens of degrees in a second.
    EXPECT_LT(std::fabs(truck->transform().eulerAngles().y - heading), 10.0f);
}

TEST(VehicleTuning, ALowCentreOfMassKeepsATruckUprightAtFullLock) {
    // Returns the greatest lean in degrees during a hard right turn. Each call builds its own
    // engine, so the two runs differ only in the centre of mass.
    auto roll = [](Vec3 offset) {
        Engine engine;
        engine.world->createObject("Ground").addComponent<GroundCollider>();
        Machine t = truck(*engine.world, {0, 0.7f, 0});
        t.body->setCenterOfMassOffset(offset);
        t.controller->throttle = true;
        // Four seconds of straight driving come first, so that full lock is applied at speed.
        engine.frames(240);
        t.controller->right = true;
        float most = 0.0f;
        for (int i = 0; i < 180; ++i) {
            engine.world->frame();
            const float z = t.object->transform().eulerAngles().z;
            // Folds the angle so that a lean to either side counts alike: both 10 and 350 give 10.
            most = std::max(most, std::min(z, 360.0f - z));
        }
        return most;
    };
    // The body box's middle is 1.55 m above the ground; 0.9 m lower is where a laden truck's weight sits.
    EXPECT_GT(roll({}), 10.0f);
    // The run without an offset must lean more than 10 degrees. That shows the turn is hard enough
    // for this limit to mean something.
    EXPECT_LT(roll({0, -0.9f, 0}), 5.0f);
}

// The site's machines on a 10° slope of site ground.
class SlopeTest : public ::testing::Test {
protected:
    Engine engine;
    // Tips the ground about the x axis so that it falls away towards +z.
    const Quat tilt = Quat::euler(10, 0, 0);

    World& world() { return *engine.world; }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) {
            world().frame();
        }
    }
    Machine truckOnSlope(float yaw) {
        GameObject& slope = world().createObject("Slope");
        slope.transform().setRotation(tilt);
        // The slab is 1 m thick, so moving its centre half a metre down along its own normal puts
        // the top face through the origin. The truck's start height of 0.7 is measured from there.
        slope.transform().setPosition(tilt * Vec3{0, -0.5f, 0});
        slope.addComponent<BoxCollider>().setSize({200, 1, 200});
        Machine t = truck(world(), tilt * Vec3{0, 0.7f, 0});
        // The yaw applies first and the tilt after it, so the truck turns within the plane of the
        // slope. In the other order its wheels would not lie flat on it unless the yaw was 0.
        t.object->transform().setRotation(tilt * Quat::euler(0, yaw, 0));
        return t;
    }
};

struct ParkCase {
    const char* name;
    float yaw; // 0 faces downhill
    bool disabled;
};

class ParkOnSlopeTest : public SlopeTest, public ::testing::WithParamInterface<ParkCase> {};

TEST_P(ParkOnSlopeTest, AParkedTruckHoldsStillForHalfAMinute) {
    Machine t = truckOnSlope(GetParam().yaw);
    // The truck settles before its position is noted, so only later creep counts. Over 30 seconds
    // even 2 mm/s would add up to 6 cm and fail.
    seconds(2.0f);
    if (GetParam().disabled) {
        t.controller->setEnabled(false);
        seconds(1.0f);
    }
    const Vec3 parked = t.object->transform().position();
    seconds(30.0f);
    EXPECT_LT(distance(t.object->transform().position(), parked), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Ways, ParkOnSlopeTest,
                         ::testing::Values(ParkCase{"Downhill", 0, false}, ParkCase{"Uphill", 180, false},
                                           ParkCase{"Across", 90, false},
                                           ParkCase{"DisabledDownhill", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlopeTest, HoldingBrakeUphillBacksDownNoFasterThanTheReverseCap) {
    Machine t = truckOnSlope(180);
    seconds(2.0f);
    // The truck faces uphill, so gravity pulls the same way as reverse drive and could carry it
    // past the cap.
    t.controller->brake = true;
    float fastest = 0.0f;
    for (int i = 0; i < 60 * 10; ++i) {
        world().frame();
        fastest = std::max(fastest, t.controller->currentSpeed());
    }
    EXPECT_LT(fastest, t.controller->maxReverseSpeed + 2.0f);
    // Without this, a truck that simply stood on its brakes would pass the check on the cap.
    EXPECT_GT(t.controller->currentSpeed(), 5.0f); // it does back down
}

// A truck and a car sent to a point 50 m away, whichever way it lies: each stops within its arrival distance.
struct ArrivalCase {
    const char* name;
    // Picks the truck when true and the car when false.
    bool heavy;
    Vec3 target;
};

class ArrivalTest : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(ArrivalTest, ItStopsWithinItsArrivalDistance) {
    Engine engine;
    World& world = *engine.world;
    world.createObject("Ground").addComponent<GroundCollider>();
    Machine m = GetParam().heavy ? truck(world, {0, 0.7f, 0}) : car(world, {0, 0.6f, 0});
    engine.frames(60);
    const Vec3 target = GetParam().target;
    m.controller->driveTowards(target);
    for (int i = 0; i < 60 * 60 && !m.controller->hasArrived(); ++i) {
        world.frame();
    }
    ASSERT_TRUE(m.controller->hasArrived());
    // The distance is measured three seconds after arrival, so a vehicle that reports arrival and
    // then rolls out of range fails.
    engine.frames(180);
    Vec3 offset = target - m.object->transform().position();
    offset.y = 0;
    EXPECT_LE(offset.length(), m.controller->arrivalDistance);
    EXPECT_LT(m.controller->currentSpeed(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Targets, ArrivalTest,
                         ::testing::Values(ArrivalCase{"TruckAhead", true, {0, 0, 50}},
                                           ArrivalCase{"TruckBehind", true, {0, 0, -50}},
                                           ArrivalCase{"TruckAside", true, {50, 0, 0}},
                                           ArrivalCase{"CarAhead", false, {0, 0, 50}},
                                           ArrivalCase{"CarBehind", false, {0, 0, -50}},
                                           ArrivalCase{"CarAside", false, {50, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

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
    // With no body to carry, the wheel hangs at full travel below its object: a suspensionDistance
    // of 0.3 would put it at y = 1.7.
    EXPECT_TRUE(approxEqual(at, Vec3{0, 2 - wheel.suspensionDistance, 0}));
}

} // namespace
} // namespace sw::test
