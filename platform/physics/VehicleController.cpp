/*
 * Turns inputs or a target point into torque and steering for each wheel, once per fixed step.
 * fixedUpdate gathers the enabled wheels, takes the held controls or, while target_ is set, the
 * autopilot's, and passes them to apply, which gets one motor and one brake force from power and
 * splits both evenly over the wheels. Player and autopilot fill the same Controls, so one set of
 * driving rules serves both. The steering angle and the reverse timing carry over between steps,
 * so power has to run just once in each.
 */
#include "platform/physics/VehicleController.h"

#include "platform/physics/Pose.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace sw {

namespace {

constexpr float kmhPerMetrePerSecond = 3.6f;
constexpr float gravity = 9.81f;
// Below this speed (km/h) the vehicle counts as standing: brake turns into reverse, throttle into forward.
constexpr float standingSpeed = 1.0f;
// Driving towards a target: the slowest it creeps in, and how fast when turning hard (km/h); the share of
// its braking it plans to use, and the share of the arrival distance it plans to stop in.
constexpr float minApproachSpeed = 3.0f;
constexpr float plannedBraking = 0.6f;
constexpr float plannedStop = 0.5f;
constexpr float turningSpeed = 10.0f;
constexpr float radToDeg = 180.0f / std::numbers::pi_v<float>;

bool held(bool flag, const Ref<Button>& button) {
    const Button* b = button.get();
    return flag || (b && b->pressed());
}

} // namespace

float VehicleController::currentSpeed() const {
    const Rigidbody* body = getComponent<Rigidbody>();
    return body ? body->velocity().length() * kmhPerMetrePerSecond : 0.0f;
}

GameObject& VehicleController::cameraTarget() const {
    GameObject* target = followCameraTarget.get();
    return target ? *target : gameObject();
}

void VehicleController::driveTowards(Vec3 target) {
    target_ = target;
    arrived_ = false;
}

void VehicleController::driveTowardsObject(const std::string& nameOrPath) {
    const GameObject* target = world().find(nameOrPath);
    if (!target) {
        world().log().error(gameObject().path() + ": VehicleController cannot drive to \"" + nameOrPath +
                            "\": no such active object");
        return;
    }
    // The position is read once, so a target that moves later is not followed. When the name is
    // not found, the return above leaves an earlier drive going.
    driveTowards(target->transform().position());
}

void VehicleController::stopDriving() {
    target_.reset();
    arrived_ = false;
}

void VehicleController::fixedUpdate() {
    const Rigidbody* body = getComponent<Rigidbody>();
    const std::vector<WheelCollider*> list = wheels();
    if (!body || list.empty()) {
        return;
    }
    Controls controls = heldControls();
    if (target_) {
        controls = autopilot(*body, list);
    } else if (arrived_ && controls.drive == 0 && controls.steer == 0) {
        // arrived_ outlives the drive: throttle or steering lifts the hold while it is given, and
        // letting go puts the full brakes back on instead of coasting. stopDriving or a new target
        // ends that.
        controls.hold = true;
    }
    apply(controls, *body, list);
}

void VehicleController::onDisable() {
    const std::vector<WheelCollider*> list = wheels();
    for (WheelCollider* wheel : list) {
        // Torques keep their last value on the wheel, so the motor has to be zeroed here. target_
        // is kept, and a drive under way resumes with the next fixedUpdate.
        wheel->motorTorque = 0.0f;
        wheel->brakeTorque = brakeForce / static_cast<float>(list.size()) * wheel->radius;
    }
}

VehicleController::Controls VehicleController::heldControls() const {
    float forward = held(throttle, throttleButton) ? 1.0f : 0.0f;
    float backward = held(brake, brakeButton) ? 1.0f : 0.0f;
    float steer = (held(right, rightButton) ? 1.0f : 0.0f) - (held(left, leftButton) ? 1.0f : 0.0f);
    if (useKeyboard) {
        const Input& input = world().input();
        const float vertical = input.axis("Vertical");
        // The stronger of flag and axis counts, and opposite inputs cancel: a held throttle with
        // the axis at -0.4 gives 1 - 0.4 = 0.6 drive.
        forward = std::max(forward, vertical);
        backward = std::max(backward, -vertical);
        steer += input.axis("Horizontal");
    }
    return {.drive = std::clamp(forward - backward, -1.0f, 1.0f),
            .steer = std::clamp(steer, -1.0f, 1.0f),
            .boost = held(boost, boostButton)};
}

VehicleController::Controls VehicleController::autopilot(const Rigidbody& body,
                                                         const std::vector<WheelCollider*>& wheels) {
    Vec3 toTarget = *target_ - transform().position();
    toTarget.y = 0.0f;
    const float remaining = toTarget.length();
    if (remaining <= arrivalDistance) {
        target_.reset();
        arrived_ = true;
        return {.hold = true};
    }
    Vec3 local = transform().inverseTransformDirection(toTarget);
    local.y = 0.0f;
    // Degrees off the nose, positive to the right: with maxSteerAngle 30, a target 15 degrees to
    // the right gives half steer, and from 30 on, full lock.
    const float bearing = std::atan2(local.x, local.z) * radToDeg;
    Controls controls{.steer = std::clamp(bearing / maxSteerAngle, -1.0f, 1.0f)};
    // A target inside the turning circle cannot be reached going forward: back out of it, steering away.
    float front = -INFINITY;
    float back = INFINITY;
    for (const WheelCollider* wheel : wheels) {
        const float z = poseIn(wheel->transform(), transform()).position.z;
        front = std::max(front, z);
        back = std::min(back, z);
    }
    const float wheelbase = front - back;
    const float tangent = std::tan(std::clamp(maxSteerAngle, 1.0f, 80.0f) / radToDeg);
    // Radius of the circle driven at full lock, centred beside the object on the target's side. A
    // wheelbase of 3 m at 30 degrees gives about 5.2 m, so a target 2 m right and 1 m ahead, about
    // 3.3 m from that centre, lies inside.
    const float turning = wheelbase / tangent;
    const Vec3 circleCentre{local.x >= 0 ? turning : -turning, 0.0f, 0.0f};
    if (wheelbase > 0.1f && distance(local, circleCentre) < turning) {
        controls.backUp = true;
        controls.steer = -controls.steer;
        return controls;
    }
    // Slow enough at every point to stop short of the far side of the arrival circle.
    const float stopIn = remaining - arrivalDistance * plannedStop;
    float wanted = std::clamp(stoppingSpeed(body, stopIn), minApproachSpeed, maxSpeed);
    if (std::fabs(bearing) > 60.0f) {
        wanted = std::min(wanted, turningSpeed);
    }
    const float speed = forwardSpeed(body);
    if (speed > wanted) {
        // With 20 km/h wanted it brakes above 21, coasts from 19 to 21 and gives full throttle
        // below 19; the gap keeps it from flipping between the two every step.
        controls.hold = speed > wanted + standingSpeed; // brakes; holding on is the autopilot's brake
    } else if (speed < wanted - standingSpeed) {
        controls.drive = 1.0f;
    }
    return controls;
}

void VehicleController::apply(const Controls& controls, const Rigidbody& body,
                              const std::vector<WheelCollider*>& wheels) {
    const float step = Time::fixedStep;
    steer_ = moveTowards(steer_, controls.steer * maxSteerAngle, steerSpeed * step);
    const float boostScale = controls.boost ? boostFactor : 1.0f;
    const auto [motor, brakes] = power(controls, body, boostScale);
    // The wheels ahead of the middle steer; if they all stand level, they all do.
    float middle = 0.0f;
    std::vector<float> along;
    for (const WheelCollider* wheel : wheels) {
        along.push_back(poseIn(wheel->transform(), transform()).position.z);
        middle += along.back() / static_cast<float>(wheels.size());
    }
    // The middle is the mean, so with no wheel more than 1 cm ahead of it there is no front axle
    // to pick. Axles at 1.5 and -1.5 m give 0, and the front one steers.
    const bool level = std::all_of(along.begin(), along.end(), [&](float z) { return z <= middle + 0.01f; });
    const float share = 1.0f / static_cast<float>(wheels.size());
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& wheel = *wheels[i];
        // Force times radius is torque: 8000 N over four wheels of 0.5 m radius is 2000 N and 1000
        // newton metres each.
        wheel.motorTorque = motor * share * wheel.radius;
        wheel.brakeTorque = brakes * share * wheel.radius;
        wheel.steerAngle = (level || along[i] > middle + 0.01f) ? steer_ : 0.0f;
    }
}

std::pair<float, float> VehicleController::power(const Controls& controls, const Rigidbody& body,
                                                 float boostScale) {
    const float speed = forwardSpeed(body);
    const bool standing = std::fabs(speed) < standingSpeed;
    const bool pressing = controls.drive < 0;
    // Reverse waits for the brake to be pressed again at a standstill, or held there for a moment.
    if (!pressing) {
        reversing_ = false;
        standingBrake_ = 0.0f;
    } else if (standing || speed < 0) {
        standingBrake_ += Time::fixedStep;
        // braking_ still tells of the last step here, so a press that starts at a standstill
        // reverses at once, while a brake held since rolling forward waits until standingBrake_
        // reaches reverseDelay. Once set, reversing_ lasts until the brake is let go or the
        // vehicle rolls forward at standingSpeed or more.
        reversing_ = reversing_ || !braking_ || standingBrake_ >= reverseDelay;
    } else {
        reversing_ = false;
        standingBrake_ = 0.0f;
    }
    braking_ = pressing;
    const bool backing = controls.backUp || (pressing && reversing_);
    const float amount = controls.backUp ? 1.0f : std::fabs(controls.drive);
    // Comes after the bookkeeping above, so that the reverse state stays current while the brakes
    // are held.
    if (controls.hold) {
        return {0.0f, brakeForce};
    }
    if (backing) {
        if (speed > standingSpeed) {
            return {0.0f, brakeForce};
        }
        // Past maxReverseSpeed the brakes come on, whereas going forward too fast only cuts the
        // motor.
        return -speed < maxReverseSpeed ? std::pair{-engineForce * amount, 0.0f}
                                        : std::pair{0.0f, brakeForce};
    }
    if (pressing) {
        return {0.0f, brakeForce * amount};
    }
    if (controls.drive > 0) {
        if (speed < -standingSpeed) {
            return {0.0f, brakeForce * amount};
        }
        // Boost raises both force and limit: with the defaults, 12000 N up to 90 km/h. Above the
        // limit the vehicle rolls on unbraked.
        return {speed < maxSpeed * boostScale ? engineForce * boostScale * amount : 0.0f, 0.0f};
    }
    if (standing) {
        return {0.0f, brakeForce}; // parked: held, on a slope too
    }
    // Coasting: 5000 kg at 0.015 gives about 736 N, plus 1500 N of engine braking. A negative
    // setting counts as zero, so neither term can lower the other.
    return {0.0f, std::max(rollingResistance, 0.0f) * body.mass() * gravity + std::max(engineBraking, 0.0f)};
}

float VehicleController::stoppingSpeed(const Rigidbody& body, float metres) const {
    if (metres <= 0 || !(body.mass() > 0)) {
        return 0.0f;
    }
    // The brakes' deceleration, no more than the tyres' grip allows.
    const float braking = std::min(brakeForce / body.mass(), gravity) * plannedBraking;
    // From v squared = 2 a s: 15000 N on 5000 kg is 3 m/s2, of which 0.6 is planned, so 1.8; over
    // 10 m that allows 6 m/s, or 21.6 km/h.
    return std::sqrt(2.0f * braking * metres) * kmhPerMetrePerSecond;
}

namespace {
// Every physics step walks the whole machine: one list, filled in place.
void collectWheels(const Transform& t, std::vector<WheelCollider*>& found) {
    for (const auto& component : t.gameObject().components()) {
        // Disabled wheels are left out of the count, so the rest share the whole force: with one
        // of four off, each takes a third.
        if (auto* wheel = dynamic_cast<WheelCollider*>(component.get());
            wheel && wheel->isActiveAndEnabled()) {
            found.push_back(wheel);
        }
    }
    for (const Transform* child : t.children()) {
        collectWheels(*child, found);
    }
}
} // namespace

std::vector<WheelCollider*> VehicleController::wheels() const {
    std::vector<WheelCollider*> found;
    collectWheels(transform(), found);
    return found;
}

float VehicleController::forwardSpeed(const Rigidbody& body) const {
    // Sideways motion adds nothing, so a vehicle sliding broadside counts as standing in power,
    // while currentSpeed still shows its full speed.
    return dot(body.velocity(), transform().forward()) * kmhPerMetrePerSecond;
}

void VehicleController::registerType(TypeRegistry& registry) {
    registry.add<VehicleController>("VehicleController")
        .field("throttle", &VehicleController::throttle)
        .field("brake", &VehicleController::brake)
        .field("left", &VehicleController::left)
        .field("right", &VehicleController::right)
        .field("boost", &VehicleController::boost)
        .field("throttleButton", &VehicleController::throttleButton)
        .field("brakeButton", &VehicleController::brakeButton)
        .field("leftButton", &VehicleController::leftButton)
        .field("rightButton", &VehicleController::rightButton)
        .field("boostButton", &VehicleController::boostButton)
        .field("useKeyboard", &VehicleController::useKeyboard)
        .field("engineForce", &VehicleController::engineForce)
        .field("brakeForce", &VehicleController::brakeForce)
        .field("maxSteerAngle", &VehicleController::maxSteerAngle)
        .field("steerSpeed", &VehicleController::steerSpeed)
        .field("boostFactor", &VehicleController::boostFactor)
        .field("maxSpeed", &VehicleController::maxSpeed)
        .field("maxReverseSpeed", &VehicleController::maxReverseSpeed)
        .field("arrivalDistance", &VehicleController::arrivalDistance)
        .field("reverseDelay", &VehicleController::reverseDelay)
        .field("rollingResistance", &VehicleController::rollingResistance)
        .field("engineBraking", &VehicleController::engineBraking)
        .field("followCameraTarget", &VehicleController::followCameraTarget)
        .op("driveTowardsObject", &VehicleController::driveTowardsObject)
        .op("stopDriving", &VehicleController::stopDriving)
        .validate([](const VehicleController& vehicle) {
            std::vector<std::string> problems;
            // Looks on the same object as fixedUpdate does; without a body there, every step
            // returns early.
            if (!vehicle.getComponent<Rigidbody>()) {
                problems.push_back("needs a Rigidbody on its object");
            }
            return problems;
        });
}

} // namespace sw
