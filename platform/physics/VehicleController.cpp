#include "platform/physics/VehicleController.h"

#include "platform/physics/Pose.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/Button.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace sw {

namespace {

constexpr float kmhPerMetrePerSecond = 3.6f;
// Coasting, the wheels brake this share of brakeForce: the vehicle rolls to a stop instead of for ever.
constexpr float coastBrake = 0.05f;
// Below this speed (km/h) the vehicle counts as standing: brake turns into reverse, throttle into forward.
constexpr float standingSpeed = 1.0f;
// Driving towards a target: the speed it aims at per metre still to go (km/h), and when turning hard.
constexpr float approachSpeedPerMetre = 3.0f;
constexpr float minApproachSpeed = 3.0f;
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
        controls.hold = true;
    }
    apply(controls, *body, list);
}

void VehicleController::onDisable() {
    const std::vector<WheelCollider*> list = wheels();
    for (WheelCollider* wheel : list) {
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
    const float turning = wheelbase / tangent;
    const Vec3 circleCentre{local.x >= 0 ? turning : -turning, 0.0f, 0.0f};
    if (wheelbase > 0.1f && distance(local, circleCentre) < turning) {
        controls.drive = -1.0f;
        controls.steer = -controls.steer;
        return controls;
    }
    float wanted = std::clamp(approachSpeedPerMetre * remaining, minApproachSpeed, maxSpeed);
    if (std::fabs(bearing) > 60.0f) {
        wanted = std::min(wanted, turningSpeed);
    }
    const float speed = forwardSpeed(body);
    controls.drive = speed < wanted ? 1.0f : (speed > wanted + minApproachSpeed ? -1.0f : 0.0f);
    return controls;
}

void VehicleController::apply(const Controls& controls, const Rigidbody& body,
                              const std::vector<WheelCollider*>& wheels) {
    const float step = Time::fixedStep;
    steer_ = moveTowards(steer_, controls.steer * maxSteerAngle, steerSpeed * step);
    const float boostScale = controls.boost ? boostFactor : 1.0f;
    const float speed = forwardSpeed(body);
    float motor = 0.0f;  // newtons at the tyres, all wheels together
    float brakes = 0.0f; // likewise
    if (controls.hold) {
        brakes = brakeForce;
    } else if (controls.drive > 0) {
        if (speed < -standingSpeed) {
            brakes = brakeForce * controls.drive;
        } else if (speed < maxSpeed * boostScale) {
            motor = engineForce * boostScale * controls.drive;
        }
    } else if (controls.drive < 0) {
        if (speed > standingSpeed) {
            brakes = brakeForce * -controls.drive;
        } else if (-speed < maxReverseSpeed) {
            motor = engineForce * controls.drive;
        }
    } else {
        brakes = brakeForce * coastBrake;
    }
    // The wheels ahead of the middle steer; if they all stand level, they all do.
    float middle = 0.0f;
    std::vector<float> along;
    for (const WheelCollider* wheel : wheels) {
        along.push_back(poseIn(wheel->transform(), transform()).position.z);
        middle += along.back() / static_cast<float>(wheels.size());
    }
    const bool level = std::all_of(along.begin(), along.end(), [&](float z) { return z <= middle + 0.01f; });
    const float share = 1.0f / static_cast<float>(wheels.size());
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& wheel = *wheels[i];
        wheel.motorTorque = motor * share * wheel.radius;
        wheel.brakeTorque = brakes * share * wheel.radius;
        wheel.steerAngle = (level || along[i] > middle + 0.01f) ? steer_ : 0.0f;
    }
}

std::vector<WheelCollider*> VehicleController::wheels() const {
    std::vector<WheelCollider*> found;
    std::function<void(const Transform&)> visit = [&](const Transform& t) {
        for (WheelCollider* wheel : t.gameObject().getComponents<WheelCollider>()) {
            if (wheel->isActiveAndEnabled()) {
                found.push_back(wheel);
            }
        }
        for (const Transform* child : t.children()) {
            visit(*child);
        }
    };
    visit(transform());
    return found;
}

float VehicleController::forwardSpeed(const Rigidbody& body) const {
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
        .field("followCameraTarget", &VehicleController::followCameraTarget)
        .op("driveTowardsObject", &VehicleController::driveTowardsObject)
        .op("stopDriving", &VehicleController::stopDriving)
        .validate([](const VehicleController& vehicle) {
            std::vector<std::string> problems;
            if (!vehicle.getComponent<Rigidbody>()) {
                problems.push_back("needs a Rigidbody on its object");
            }
            return problems;
        });
}

} // namespace sw
