#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace sw {

class Button;
class GameObject;
class Rigidbody;
class TypeRegistry;
class WheelCollider;

// The arcade driving of the site's trucks and cars, over Bullet's raycast vehicle. Held inputs (the flags
// below, the press-and-hold buttons, the keyboard's "Vertical" and "Horizontal" axes) become motor torque,
// brakes and steering on the WheelColliders below its object, which carries the vehicle's Rigidbody. Every
// wheel drives; the wheels ahead of the middle steer. Brake slows the vehicle and, once it stands, backs it
// up; throttle while rolling back brakes first. Disabled, it gives no power and holds the brakes on.
class VehicleController : public Component {
public:
    // Held inputs, set by code, a scenario or a test.
    bool throttle = false;
    bool brake = false;
    bool left = false;
    bool right = false;
    bool boost = false;
    // Press-and-hold buttons that hold the same inputs while pressed; any may be empty.
    Ref<Button> throttleButton;
    Ref<Button> brakeButton;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    Ref<Button> boostButton;
    bool useKeyboard = true; // the "Vertical" and "Horizontal" axes drive it too

    float engineForce = 8000.0f;   // newtons at the tyres, all wheels together, at full throttle
    float brakeForce = 15000.0f;   // newtons at the tyres at full brake
    float maxSteerAngle = 30.0f;   // degrees
    float steerSpeed = 90.0f;      // degrees per second the wheels turn towards where they are steered
    float boostFactor = 1.5f;      // engine force and top speed while boosting
    float maxSpeed = 60.0f;        // km/h forward
    float maxReverseSpeed = 15.0f; // km/h backward
    float arrivalDistance = 1.0f;  // metres: where driveTowards counts as there

    Ref<GameObject>
        followCameraTarget; // what a follow camera aims at on this vehicle; empty: the vehicle itself

    float currentSpeed() const; // km/h, never negative
    GameObject& cameraTarget() const;

    // Headless driving for scenarios: every step it steers and throttles towards `target`, slowing as it
    // comes near (backing up when the target lies inside its turning circle), until it is within
    // arrivalDistance on the ground plane; then it holds the brakes. The driving overrides the held inputs
    // until it arrives or stops.
    void driveTowards(Vec3 target);
    void driveTowardsObject(const std::string& nameOrPath);
    void stopDriving();
    bool isDrivingTowards() const { return target_.has_value(); }
    bool hasArrived() const { return arrived_; }

    void fixedUpdate() override;
    void onDisable() override;

    static void registerType(TypeRegistry& registry);

private:
    struct Controls {
        float drive = 0.0f; // -1 full brake or reverse .. 1 full throttle
        float steer = 0.0f; // -1 left .. 1 right
        bool boost = false;
        bool hold = false; // brakes full on
    };

    Controls heldControls() const;
    Controls autopilot(const Rigidbody& body, const std::vector<WheelCollider*>& wheels);
    void apply(const Controls& controls, const Rigidbody& body, const std::vector<WheelCollider*>& wheels);
    std::vector<WheelCollider*> wheels() const;
    float forwardSpeed(const Rigidbody& body) const; // km/h, negative backing up

    std::optional<Vec3> target_;
    bool arrived_ = false;
    float steer_ = 0.0f; // degrees the steering wheels are turned now
};

} // namespace sw
