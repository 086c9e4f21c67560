#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <optional>
#include <string>
#include <utility>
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
// wheel drives; the wheels ahead of the middle steer. Brake slows the vehicle to a stop; it backs up once the
// brake is pressed again while it stands, or held on for reverseDelay; throttle while rolling back brakes
// first. Let go, it coasts down against rolling resistance and engine braking, and standing it holds the
// brakes, on a slope too. Disabled, it gives no power and holds the brakes on.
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

    float engineForce = 8000.0f;      // newtons at the tyres, all wheels together, at full throttle
    float brakeForce = 15000.0f;      // newtons at the tyres at full brake
    float maxSteerAngle = 30.0f;      // degrees
    float steerSpeed = 90.0f;         // degrees per second the wheels turn towards where they are steered
    float boostFactor = 1.5f;         // engine force and top speed while boosting
    float maxSpeed = 60.0f;           // km/h forward
    float maxReverseSpeed = 15.0f;    // km/h backward
    float arrivalDistance = 1.0f;     // metres: where driveTowards counts as there
    float reverseDelay = 0.4f;        // seconds the brake is held at a standstill before it backs up
    float rollingResistance = 0.015f; // share of the vehicle's weight that holds it back while it rolls
    float engineBraking = 1500.0f;    // newtons the engine holds it back with, coasting

    Ref<GameObject>
        followCameraTarget; // what a follow camera aims at on this vehicle; empty: the vehicle itself

    float currentSpeed() const; // km/h, never negative
    // Share of the engine's force at the tyres on the last step, 0..1 (boost may pass 1): what it labours at.
    float engineLoad() const { return load_; }
    bool isBackingUp() const { return reversing_; }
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
        bool hold = false;   // brakes full on
        bool backUp = false; // reverse now, braking first if it rolls forward (the autopilot's)
    };

    Controls heldControls() const;
    Controls autopilot(const Rigidbody& body, const std::vector<WheelCollider*>& wheels);
    void apply(const Controls& controls, const Rigidbody& body, const std::vector<WheelCollider*>& wheels);
    // Motor and brake forces at the tyres, all wheels together, newtons.
    std::pair<float, float> power(const Controls& controls, const Rigidbody& body, float boostScale);
    // The speed (km/h) from which the vehicle stops within `metres` on its brakes.
    float stoppingSpeed(const Rigidbody& body, float metres) const;
    std::vector<WheelCollider*> wheels() const;
    float forwardSpeed(const Rigidbody& body) const; // km/h, negative backing up

    std::optional<Vec3> target_;
    bool arrived_ = false;
    float steer_ = 0.0f;         // degrees the steering wheels are turned now
    bool reversing_ = false;     // brake held or pressed again at a standstill: backing up
    bool braking_ = false;       // brake held on the last step
    float standingBrake_ = 0.0f; // seconds the brake has been held at a standstill
    float load_ = 0.0f;
};

} // namespace sw
