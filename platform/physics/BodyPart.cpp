#include "platform/physics/BodyPart.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderPart.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelRaycaster.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sw {

namespace {

constexpr float bodyFriction = 0.6f;
// Slower than this for two seconds, a body falls asleep (metres and radians per second).
constexpr float sleepSpeed = 0.1f;
constexpr float minMass = 1e-4f;
constexpr float minWheelRadius = 0.01f;
constexpr float degToRad = std::numbers::pi_v<float> / 180.0f;
// Braked slower than this (metres per second), a vehicle stands: its tyres hold it where it is.
constexpr float parkedSpeed = 0.3f;

float finiteOr0(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

// Bullet damps by (1 - d) per second; a drag k takes the speed down by 1 / (1 + k * step) per step.
float dampingFor(float drag, float step) {
    if (!isPositiveFinite(drag) || !isPositiveFinite(step)) {
        return 0.0f;
    }
    return std::clamp(1.0f - std::pow(1.0f / (1.0f + drag * step), 1.0f / step), 0.0f, 1.0f);
}

btVector3 freeAxes(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                   RigidbodyConstraints z) {
    return {has(constraints, x) ? 0.0f : 1.0f, has(constraints, y) ? 0.0f : 1.0f,
            has(constraints, z) ? 0.0f : 1.0f};
}

float volume(const btCollisionShape& shape) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 extent = max - min;
    return extent.x() * extent.y() * extent.z();
}

} // namespace

BodyPart::BodyPart(Rigidbody& owner, BulletWorld& bullet, ChangeQueue<BodyPart>& changes)
    : owner(owner)
    , bullet(bullet)
    , changes(changes)
    , compound(std::make_unique<btCompoundShape>()) {
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, compound.get(), btVector3(1, 1, 1));
    info.m_friction = bodyFriction;
    info.m_linearSleepingThreshold = sleepSpeed;
    info.m_angularSleepingThreshold = sleepSpeed;
    body = std::make_unique<btRigidBody>(info);
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    role.parts = &solids;
    role.body = &owner;
    role.dynamic = true;
    body->setUserPointer(&role);
    written_ = worldPose(owner.transform());
    body->setWorldTransform(toBt(written_));
    body->setInterpolationWorldTransform(toBt(written_));
    owner.transform().addListener(*this);
    markChanged();
}

BodyPart::~BodyPart() {
    owner.transform().removeListener(*this);
    changes.drop(*this);
    dropVehicle();
    removeFromWorld();
}

bool BodyPart::needsVisit() const {
    const bool kinematic = applied_ && applied_->kinematic;
    return body->isActive() || kinematic || turned || !triggers.empty() || drives();
}

void BodyPart::prepare(Vec3 gravity, float step) {
    if (shapeStale || !(owner.centerOfMassOffset() == massOffset_)) {
        rebuildShape();
    } else if (posesStale) {
        updateChildPoses();
    }
    posesStale = false;
    const bool modeChanged = applySettings(gravity, step);
    pullPose(modeChanged);
    stepFrom = body->getWorldTransform();
    applyPending();
    role.linearVelocity = fromBt(body->getLinearVelocity());
    role.angularVelocity = fromBt(body->getAngularVelocity());
    role.centerOfMass = fromBt(body->getCenterOfMassPosition());
}

void BodyPart::rebuildShape() {
    const Pose now = worldPose(owner.transform());
    const Pose object = now == written_ ? objectPose() : now;
    std::vector<Pose> places;
    places.reserve(solids.size());
    Vec3 weighted;
    Vec3 plain;
    float total = 0.0f;
    for (Collider* solid : solids) {
        ColliderPart& part = *solid->part_;
        const ShapeSpec spec = solid->shape();
        const Vec3 scale = solid->transform().lossyScale();
        if (part.shapeDiffers(spec, scale)) {
            part.buildShape(spec, scale);
        }
        const Pose place = poseIn(solid->transform(), owner.transform()) * part.centerOffset();
        const float weight = volume(*part.shape);
        weighted += place.position * weight;
        plain += place.position;
        total += weight;
        places.push_back(place);
    }
    if (total > 0) {
        centerOfMass = weighted / total;
    } else {
        centerOfMass = solids.empty() ? Vec3{} : plain / static_cast<float>(solids.size());
    }
    massOffset_ = owner.centerOfMassOffset();
    centerOfMass += massOffset_;
    auto next = std::make_unique<btCompoundShape>(true, static_cast<int>(solids.size()));
    const Pose toFrame{-centerOfMass, Quat::identity()};
    for (std::size_t i = 0; i < solids.size(); ++i) {
        next->addChildShape(toBt(toFrame * places[i]), solids[i]->part_->shape.get());
        solids[i]->part_->placed = places[i];
    }
    const bool wasInWorld = inWorld_;
    removeFromWorld();
    body->setCollisionShape(next.get());
    compound = std::move(next);
    retired_.clear();
    const btTransform frame = toBt(frameOf(object));
    body->setWorldTransform(frame);
    body->setInterpolationWorldTransform(frame);
    written_ = now;
    if (applied_) {
        applyMass();
    }
    if (wasInWorld) {
        addToWorld();
    }
    body->activate(true);
    shapeStale = false;
    ++frameVersion;
}

void BodyPart::dropSolid(Collider& solid) {
    std::erase(solids, &solid);
    // Taking it out of the compound now would be work thrown away when the body leaves too, as a whole
    // object does; the compound holds on to the shape until it is built again.
    retired_.push_back(std::move(solid.part_->shape));
    shapeStale = true;
}

void BodyPart::updateChildPoses() {
    const Pose toFrame{-centerOfMass, Quat::identity()};
    bool moved = false;
    for (std::size_t i = 0; i < solids.size(); ++i) {
        ColliderPart& part = *solids[i]->part_;
        const Pose place = poseIn(solids[i]->transform(), owner.transform()) * part.centerOffset();
        if (place == part.placed) {
            continue;
        }
        compound->updateChildTransform(static_cast<int>(i), toBt(toFrame * place), false);
        part.placed = place;
        moved = true;
    }
    if (!moved) {
        return;
    }
    compound->recalculateLocalAabb();
    body->activate(true);
    if (inWorld_) {
        bullet.world().updateSingleAabb(body.get());
    }
}

bool BodyPart::applySettings(Vec3 gravity, float step) {
    const Settings wanted{owner.mass(), owner.isKinematic(), owner.useGravity() ? gravity : Vec3{},
                          owner.drag(), owner.angularDrag(), owner.constraints()};
    if (applied_ && *applied_ == wanted) {
        return false;
    }
    if (!wanted.kinematic && !isPositiveFinite(wanted.mass)) {
        owner.world().log().error(owner.gameObject().path() + ": Rigidbody mass must be positive; using " +
                                  std::to_string(minMass));
    }
    const bool modeChanged = !applied_ || applied_->kinematic != wanted.kinematic;
    if (modeChanged) {
        removeFromWorld();
    }
    applied_ = wanted;
    applyMass();
    body->setGravity(toBt(wanted.gravity));
    body->setDamping(dampingFor(wanted.drag, step), dampingFor(wanted.angularDrag, step));
    using C = RigidbodyConstraints;
    const btVector3 linear =
        freeAxes(wanted.constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
    const btVector3 angular =
        freeAxes(wanted.constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);
    body->setLinearFactor(linear);
    body->setAngularFactor(angular);
    body->setLinearVelocity(body->getLinearVelocity() * linear);
    body->setAngularVelocity(body->getAngularVelocity() * angular);
    role.dynamic = !wanted.kinematic;
    if (modeChanged) {
        vehicleStale = true;
        addToWorld();
    }
    body->activate(true);
    return modeChanged;
}

void BodyPart::applyMass() {
    if (applied_->kinematic) {
        body->setMassProps(0.0f, btVector3(0, 0, 0));
        body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        body->forceActivationState(DISABLE_DEACTIVATION);
        body->updateInertiaTensor();
        return;
    }
    const float mass = isPositiveFinite(applied_->mass) ? applied_->mass : minMass;
    btVector3 inertia(0, 0, 0);
    if (!solids.empty()) {
        compound->calculateLocalInertia(mass, inertia);
    }
    if (inertia.isZero()) {
        inertia = btVector3(1, 1, 1) * (0.1f * mass); // a ball of half a metre
    }
    body->setCollisionFlags(body->getCollisionFlags() &
                            ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
    body->setMassProps(mass, inertia);
    body->updateInertiaTensor();
    if (!vehicle_ && body->getActivationState() == DISABLE_DEACTIVATION) {
        body->forceActivationState(ACTIVE_TAG);
    }
}

void BodyPart::pullPose(bool place) {
    moved = false;
    Transform& transform = owner.transform();
    const bool moveOrder = owner.moveTo_ || owner.turnTo_;
    if (owner.moveTo_) {
        transform.setPosition(*std::exchange(owner.moveTo_, std::nullopt));
    }
    if (owner.turnTo_) {
        transform.setRotation(*std::exchange(owner.turnTo_, std::nullopt));
    }
    if (!moveOrder && !applied_->kinematic && !watch_.changed(transform)) {
        return;
    }
    const Pose now = worldPose(transform);
    if (applied_->kinematic) {
        // The step's contacts and triggers see the body where its script put it. Bullet gives it the speed of
        // the distance it moved since the last step; a body just made kinematic (as a machine snapped into
        // place is) or new is placed there without one.
        moved = !(now == objectPose());
        if (moved) {
            bullet.wakeTouching(*body); // what rests on it goes with it
        }
        const btTransform frame = toBt(frameOf(now));
        body->setWorldTransform(frame);
        if (place) {
            body->setInterpolationWorldTransform(frame);
        }
        written_ = now;
        return;
    }
    if (now == written_) {
        return;
    }
    // Moved by a script: the body jumps there and keeps its velocity.
    const btTransform frame = toBt(frameOf(now));
    body->setWorldTransform(frame);
    body->setInterpolationWorldTransform(frame);
    body->activate(true);
    written_ = now;
}

void BodyPart::applyPending() {
    const Vec3 force = std::exchange(owner.pendingForce_, Vec3{});
    const Vec3 change = std::exchange(owner.pendingVelocityChange_, Vec3{});
    if (applied_->kinematic) {
        return;
    }
    if (force != Vec3{}) {
        body->applyCentralForce(toBt(force));
        body->activate(true);
    }
    if (change != Vec3{}) {
        body->setLinearVelocity(body->getLinearVelocity() + toBt(change) * body->getLinearFactor());
        body->activate(true);
    }
}

void BodyPart::pushPose() {
    if (applied_->kinematic || !body->isActive()) {
        return;
    }
    const Pose object = objectPose();
    Transform& transform = owner.transform();
    transform.setPosition(object.position);
    transform.setRotation(object.rotation);
    written_ = worldPose(transform);
}

Pose BodyPart::objectPose() const {
    return objectPose(body->getWorldTransform());
}

Pose BodyPart::objectPose(const btTransform& frame) const {
    return fromBt(frame) * Pose{-centerOfMass, Quat::identity()};
}

Pose BodyPart::frameOf(const Pose& objectPose) const {
    return objectPose * Pose{centerOfMass, Quat::identity()};
}

void BodyPart::syncVehicle(float step) {
    if (wheels.empty() || !applied_ || applied_->kinematic) {
        dropVehicle();
        return;
    }
    if (!vehicle_ || vehicleStale) {
        buildVehicle();
    }
    const float mass = 1.0f / body->getInvMass();
    const Pose toFrame{-centerOfMass, Quat::identity()};
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const WheelCollider& wheel = *wheels[i];
        btWheelInfo& info = vehicle_->getWheelInfo(static_cast<int>(i));
        const Pose mount = toFrame * poseIn(wheel.transform(), owner.transform()) * Pose{wheel.center, {}};
        const float radius = std::max(finiteOr0(wheel.radius), minWheelRadius);
        const float travel = std::max(finiteOr0(wheel.suspensionDistance), 0.0f);
        info.m_chassisConnectionPointCS = toBt(mount.position);
        info.m_wheelDirectionCS = toBt(mount.rotation * Vec3::down());
        info.m_wheelAxleCS = toBt(mount.rotation * Vec3::left());
        info.m_suspensionRestLength1 = travel;
        info.m_maxSuspensionTravelCm = travel * 100.0f;
        info.m_wheelsRadius = radius;
        // Bullet's spring and damper work per kilogram of chassis.
        info.m_suspensionStiffness = std::max(finiteOr0(wheel.spring), 0.0f) / mass;
        info.m_wheelsDampingCompression = std::max(finiteOr0(wheel.damper), 0.0f) / mass;
        info.m_wheelsDampingRelaxation = info.m_wheelsDampingCompression;
        info.m_frictionSlip = std::max(finiteOr0(wheel.sidewaysFriction), 0.0f);
        info.m_maxSuspensionForce = BT_LARGE_FLOAT;
        // Driving and braking, the tyre pushes no more than its forward grip on the load of the last step.
        const float grip = std::max(finiteOr0(wheel.forwardFriction), 0.0f) * info.m_wheelsSuspensionForce;
        info.m_engineForce = std::clamp(finiteOr0(wheel.motorTorque) / radius, -grip, grip);
        // Bullet brakes with an impulse per step.
        info.m_brake = std::min(std::max(finiteOr0(wheel.brakeTorque), 0.0f) / radius, grip) * step;
        info.m_steering = finiteOr0(wheel.steerAngle) * degToRad;
    }
    // This step's pull of gravity along the ground goes in first, as a solver would have it, so that the
    // tyres and brakes hold the vehicle against it too and a parked one stands still on a slope. The pull
    // into the ground stays with Bullet, for the springs.
    const btVector3 up = ground_ ? toBt(*ground_) : body->getWorldTransform().getBasis().getColumn(1);
    const btVector3 pull = toBt(applied_->gravity);
    const btVector3 into = up * pull.dot(up);
    body->setGravity(into);
    body->setLinearVelocity(body->getLinearVelocity() + (pull - into) * step * body->getLinearFactor());
    // Suspension and tyre impulses go in before the step rather than after it (as a Bullet action would), so
    // that the velocity read after the step is the vehicle's true one.
    vehicle_->updateVehicle(step);
    holdParked();
}

void BodyPart::holdParked() {
    // Bullet's tyres only damp sideways slip and brake through the contact point, so a braked vehicle would
    // creep down a slope. Braked wheels at a standstill grip like a parking brake instead: the body's sliding
    // (this step's pull included) is taken out, up to what the brakes hold.
    float holding = 0.0f;
    bool braked = true;
    btVector3 normal(0, 0, 0);
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
        const btWheelInfo& info = vehicle_->getWheelInfo(i);
        if (info.m_raycastInfo.m_isInContact) {
            holding += info.m_brake;
            braked = braked && info.m_engineForce == 0 && info.m_brake > 0;
            normal += info.m_raycastInfo.m_contactNormalWS;
        }
    }
    ground_.reset();
    if (normal.fuzzyZero()) {
        return;
    }
    normal.normalize();
    ground_ = fromBt(normal);
    const btVector3 velocity = body->getLinearVelocity();
    const btVector3 sliding = velocity - normal * velocity.dot(normal);
    if (!braked || sliding.length() > parkedSpeed) {
        return;
    }
    btVector3 impulse = -sliding / body->getInvMass();
    if (impulse.length() > holding) {
        impulse *= holding / impulse.length();
    }
    body->applyCentralImpulse(impulse);
    const btVector3 turning = body->getAngularVelocity();
    body->setAngularVelocity(turning - normal * turning.dot(normal));
}

void BodyPart::readWheels(float step) {
    if (!vehicle_) {
        for (WheelCollider* wheel : wheels) {
            wheel->grounded_ = false;
            wheel->rpm_ = 0.0f;
            wheel->pose_.reset();
        }
        return;
    }
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& wheel = *wheels[i];
        const int index = static_cast<int>(i);
        // Read the contact before the pose: working out the pose clears it.
        wheel.grounded_ = vehicle_->getWheelInfo(index).m_raycastInfo.m_isInContact;
        vehicle_->updateWheelTransform(index, false);
        const btWheelInfo& info = vehicle_->getWheelInfo(index);
        wheel.pose_ = fromBt(info.m_worldTransform);
        wheel.rpm_ = info.m_deltaRotation / step * 60.0f / (2.0f * std::numbers::pi_v<float>);
    }
}

void BodyPart::buildVehicle() {
    dropVehicle();
    raycaster_ = std::make_unique<WheelRaycaster>(bullet.world(), *body);
    const btRaycastVehicle::btVehicleTuning tuning;
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning, body.get(), raycaster_.get());
    vehicle_->setCoordinateSystem(0, 1, 2);
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        btWheelInfo& info = vehicle_->addWheel(btVector3(0, 0, 0), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                               0.0f, 0.5f, tuning, false);
        info.m_wheelsSuspensionForce = 0.0f; // Bullet leaves it unset until the wheel first touches down
    }
    // A vehicle stays awake: its wheels hold it up from one step to the next.
    body->forceActivationState(DISABLE_DEACTIVATION);
    vehicleStale = false;
}

void BodyPart::dropVehicle() {
    if (!vehicle_) {
        return;
    }
    vehicle_.reset();
    raycaster_.reset();
    if (applied_) {
        body->setGravity(toBt(applied_->gravity)); // Bullet pulls it again
    }
    if (applied_ && !applied_->kinematic) {
        body->forceActivationState(ACTIVE_TAG);
    }
}

void BodyPart::addToWorld() {
    if (inWorld_) {
        return;
    }
    bullet.world().addRigidBody(body.get());
    inWorld_ = true;
}

void BodyPart::removeFromWorld() {
    if (!inWorld_) {
        return;
    }
    bullet.wakeWhenGone(*body);
    bullet.world().removeRigidBody(body.get());
    inWorld_ = false;
}

} // namespace sw
