#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/Pose.h"
#include "platform/physics/RigidbodyConstraints.h"

#include <memory>
#include <optional>

namespace sw {

class BodyPart;
class TypeRegistry;

enum class ForceMode {
    Force,          // newtons, over the next step
    Acceleration,   // metres per second squared, over the next step, whatever the mass
    Impulse,        // newton seconds, at once
    VelocityChange, // metres per second, at once, whatever the mass
};

// A body the physics moves: it falls, slides and tumbles under gravity and contacts, or, kinematic, follows
// its transform and pushes others aside. The colliders on its object and below it make up its shape; its
// centre of mass is their middle, moved by centerOfMassOffset. The designer fields are set through the
// setters (scene data, template copies and scenarios too); a change takes effect at the next physics step,
// on a sleeping body as well.
class Rigidbody : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody&) = delete;
    Rigidbody& operator=(const Rigidbody&) = delete;
    ~Rigidbody() override;

    float mass() const { return mass_; } // kilograms
    void setMass(float kilograms);
    float drag() const { return drag_; } // share of the speed lost per second, roughly
    void setDrag(float share);
    // The same for turning, and for swinging on a hinge: a hanging load settles.
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float share);
    // From the middle of its colliders, in its object's axes: low keeps a truck upright.
    Vec3 centerOfMassOffset() const { return centerOfMassOffset_; }
    void setCenterOfMassOffset(Vec3 offset);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints frozen);

    // Metres per second; zero while the body is not in the physics.
    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    // Radians per second about each world axis.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 velocity);
    float speed() const { return velocity().length(); }
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // Moves (or turns) the body there at the next step; a kinematic body gets the speed of the move, pushing
    // what is in the way.
    void movePosition(Vec3 position);
    void moveRotation(Quat rotation);
    Vec3 worldCenterOfMass() const;
    // Where to draw the object: between the poses before and after the last step, as far as the frame's time
    // has gone past it, so that motion is smooth at any frame rate. Game rules read the transform.
    Pose drawnPose() const;

    bool isSleeping() const;
    void wakeUp();
    void sleep();

    void onEnable() override;
    void onDisable() override;

    static void registerType(TypeRegistry& registry);

private:
    friend class Physics;
    friend class BodyPart;

    bool inPhysics() const { return part_ != nullptr; }
    // The next physics step looks at this body again, even asleep.
    void fieldsChanged();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.5f;
    Vec3 centerOfMassOffset_;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

    std::unique_ptr<BodyPart> part_;
    // Handed to Bullet at the next step, once the body's mode there is up to date.
    Vec3 pendingForce_;
    Vec3 pendingVelocityChange_;
    std::optional<Vec3> moveTo_;
    std::optional<Quat> turnTo_;
};

} // namespace sw
