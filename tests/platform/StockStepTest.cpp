// Our Bullet world beside a stock btDiscreteDynamicsWorld, driven alike through the same scenes: what we add
// to Bullet (the pair rule, the trigger pairs, the narrowphase that skips trigger pairs, the wakes around a
// leaving object) must not move anything differently. A Bullet upgrade that changes the step shows here too.
#include "platform/physics/BulletOwner.h"
#include "platform/physics/BulletWorld.h"

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sw {
namespace {

constexpr float stepTime = 1.0f / 50.0f;
const btVector3 gravity(0, -9.81f, 0);

// What a scene steps: a world, and what it does as an object leaves.
struct Stepper {
    virtual ~Stepper() = default;
    virtual btDiscreteDynamicsWorld& dynamics() = 0;
    virtual void step() = 0;
    virtual void leaving(const btCollisionObject& object) = 0;
};

// Bullet's world as it comes, set up as ours is: box corners found at once, gravity per body, bounds of
// resting objects left as they are; what touched a leaving object is woken as the next step begins, by
// Bullet's own broadphase query.
struct StockWorld final : Stepper {
    StockWorld() {
        configuration.setPlaneConvexMultipointIterations();
        configuration.setConvexConvexMultipointIterations();
        world.setForceUpdateAllAabbs(false);
        world.setGravity(btVector3(0, 0, 0));
    }
    btDiscreteDynamicsWorld& dynamics() override { return world; }
    void step() override {
        struct Wake : btBroadphaseAabbCallback {
            bool process(const btBroadphaseProxy* proxy) override {
                static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
                return true;
            }
        } wake;
        for (const auto& [min, max] : gone) {
            broadphase.aabbTest(min, max, wake);
        }
        gone.clear();
        world.stepSimulation(stepTime, 0, stepTime);
    }
    void leaving(const btCollisionObject& object) override {
        gone.emplace_back(object.getBroadphaseHandle()->m_aabbMin, object.getBroadphaseHandle()->m_aabbMax);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::pair<btVector3, btVector3>> gone;
};

struct OurWorld final : Stepper {
    btDiscreteDynamicsWorld& dynamics() override { return bullet.world(); }
    void step() override { bullet.step(stepTime); }
    void leaving(const btCollisionObject& object) override { bullet.wakeWhenGone(object); }

    BulletWorld bullet;
};

// The shapes every scene uses, outliving both sides.
struct Shapes {
    btBoxShape ground{btVector3(50, 1, 50)};
    btBoxShape crate{btVector3(0.5f, 0.5f, 0.5f)};
    btBoxShape bar{btVector3(0.15f, 1.5f, 0.15f)};
    btBoxShape chassis{btVector3(1, 0.4f, 2)};
    btSphereShape ball{0.4f};
};

// One side of the comparison: a world and the bodies a scene put in it, in the order it made them.
class Side {
public:
    Side(std::unique_ptr<Stepper> world, Shapes& shapes)
        : shapes(shapes)
        , world_(std::move(world)) {}
    Side(const Side&) = delete;
    Side& operator=(const Side&) = delete;
    ~Side() {
        vehicle_.reset();
        for (const auto& constraint : constraints_) {
            world_->dynamics().removeConstraint(constraint.get());
        }
        for (const auto& body : bodies_) {
            if (body->isInWorld()) {
                world_->dynamics().removeRigidBody(body.get());
            }
        }
    }

    btRigidBody& add(float mass, btVector3 at, btCollisionShape& shape, bool kinematic = false) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) {
            shape.calculateLocalInertia(mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        bodies_.push_back(std::make_unique<btRigidBody>(info));
        owners_.push_back(std::make_unique<BulletOwner>());
        btRigidBody& body = *bodies_.back();
        owners_.back()->dynamic = mass > 0 && !kinematic;
        body.setUserPointer(owners_.back().get());
        if (kinematic) {
            body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setActivationState(DISABLE_DEACTIVATION);
        }
        body.setGravity(owners_.back()->dynamic ? gravity : btVector3(0, 0, 0));
        world_->dynamics().addRigidBody(&body);
        return body;
    }
    void remove(int index) {
        btRigidBody& gone = body(index);
        world_->leaving(gone);
        world_->dynamics().removeRigidBody(&gone);
    }
    void hinge(int index, btVector3 pivot, btVector3 axis) {
        constraints_.push_back(std::make_unique<btHingeConstraint>(body(index), pivot, axis));
        world_->dynamics().addConstraint(constraints_.back().get());
    }
    void hinge(int index, int other, btVector3 pivot, btVector3 otherPivot, btVector3 axis) {
        constraints_.push_back(
            std::make_unique<btHingeConstraint>(body(index), body(other), pivot, otherPivot, axis, axis));
        world_->dynamics().addConstraint(constraints_.back().get(), true);
    }
    void makeVehicle(int chassis) {
        raycaster_ = std::make_unique<btDefaultVehicleRaycaster>(&world_->dynamics());
        const btRaycastVehicle::btVehicleTuning tuning;
        vehicle_ = std::make_unique<btRaycastVehicle>(tuning, &body(chassis), raycaster_.get());
        vehicle_->setCoordinateSystem(0, 1, 2);
        for (const btVector3 at : {btVector3(1, -0.3f, 1.5f), btVector3(-1, -0.3f, 1.5f),
                                   btVector3(1, -0.3f, -1.5f), btVector3(-1, -0.3f, -1.5f)}) {
            vehicle_->addWheel(at, btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.4f, 0.4f, tuning, at.z() > 0);
        }
        body(chassis).setActivationState(DISABLE_DEACTIVATION);
    }
    btRaycastVehicle& vehicle() { return *vehicle_; }
    void step() {
        // As the physics drives its vehicles: before the step, not as one of Bullet's actions.
        if (vehicle_) {
            vehicle_->updateVehicle(stepTime);
        }
        world_->step();
    }
    btRigidBody& body(int index) { return *bodies_[static_cast<std::size_t>(index)]; }
    int count() const { return static_cast<int>(bodies_.size()); }

    Shapes& shapes;

private:
    std::unique_ptr<Stepper> world_;
    std::vector<std::unique_ptr<BulletOwner>> owners_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints_;
    std::unique_ptr<btDefaultVehicleRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
};

void stack(Side& side) {
    side.add(0.0f, btVector3(0, -1, 0), side.shapes.ground);
    for (int i = 0; i < 6; ++i) {
        const float shift = 0.05f * static_cast<float>(i % 2);
        side.add(10.0f, btVector3(shift, 0.5f + 1.01f * static_cast<float>(i), 0), side.shapes.crate);
    }
    side.add(3.0f, btVector3(3, 4, 0.2f), side.shapes.ball).setLinearVelocity(btVector3(-2, 0, 0));
}

void hookAndBar(Side& side) {
    side.add(0.0f, btVector3(0, -1, 0), side.shapes.ground);
    side.add(0.0f, btVector3(0, 8, 0), side.shapes.crate, true); // the hook, moved along
    side.add(500.0f, btVector3(0, 6, 0), side.shapes.bar);
    side.hinge(2, 1, btVector3(0, 1.5f, 0), btVector3(0, -0.5f, 0), btVector3(0, 0, 1));
    side.add(20.0f, btVector3(2.6f, 4.5f, 0), side.shapes.crate); // in the swing's way, on a bar of its own
    side.hinge(3, btVector3(0, 2, 0), btVector3(1, 0, 0));
}

void carryHook(Side& side, int step) {
    btTransform pose = side.body(1).getWorldTransform();
    pose.setOrigin(btVector3(0.03f * static_cast<float>(std::min(step, 80)), 8, 0));
    side.body(1).setWorldTransform(pose);
}

void truck(Side& side) {
    side.add(0.0f, btVector3(0, -1, 0), side.shapes.ground);
    side.add(1200.0f, btVector3(0, 1, 0), side.shapes.chassis);
    side.makeVehicle(1);
    side.add(15.0f, btVector3(0.3f, 0.5f, 9), side.shapes.crate); // pushed aside on the way
}

void drive(Side& side, int step) {
    btRaycastVehicle& vehicle = side.vehicle();
    for (int wheel = 0; wheel < vehicle.getNumWheels(); ++wheel) {
        vehicle.applyEngineForce(step < 150 ? 2000.0f : 0.0f, wheel);
        vehicle.setBrake(step < 150 ? 0.0f : 50.0f, wheel);
        vehicle.setSteeringValue(wheel < 2 && step > 100 ? 0.2f : 0.0f, wheel);
    }
}

void comeAndGo(Side& side, int step) {
    if (step == 20) {
        side.remove(3); // from the middle of the stack
    }
    if (step == 40) {
        side.add(10.0f, btVector3(0, 8, 0), side.shapes.crate);
        side.add(2.0f, btVector3(-2, 1, 0), side.shapes.ball).setLinearVelocity(btVector3(3, 2, 0));
    }
    if (step == 60) {
        side.remove(side.count() - 1);
        side.remove(1);
    }
    if (step == 90) {
        side.add(10.0f, btVector3(0.2f, 6, 0), side.shapes.crate);
    }
}

void nothing(Side&, int) {}

void expectSamePoses(Side& stock, Side& ours, int step) {
    ASSERT_EQ(stock.count(), ours.count());
    for (int i = 0; i < stock.count(); ++i) {
        const btRigidBody& a = stock.body(i);
        const btRigidBody& b = ours.body(i);
        ASSERT_EQ(a.isInWorld(), b.isInWorld());
        const btTransform& pa = a.getWorldTransform();
        const btTransform& pb = b.getWorldTransform();
        for (int axis = 0; axis < 3; ++axis) {
            ASSERT_EQ(pa.getOrigin()[axis], pb.getOrigin()[axis]) << "body " << i << " at step " << step;
            ASSERT_EQ(pa.getBasis().getRow(axis), pb.getBasis().getRow(axis))
                << "body " << i << " at step " << step;
        }
        ASSERT_EQ(a.getActivationState(), b.getActivationState()) << "body " << i << " at step " << step;
    }
}

// A scene builds itself on a side and, before each step, changes what it changes then.
struct Scene {
    const char* name;
    int steps;
    void (*build)(Side&);
    void (*change)(Side&, int step);
};

class StockStepTest : public ::testing::TestWithParam<Scene> {};

TEST_P(StockStepTest, OurWorldMovesEveryBodyAsBulletsOwnDoes) {
    const Scene& scene = GetParam();
    Shapes shapes;
    Side stock(std::make_unique<StockWorld>(), shapes);
    Side ours(std::make_unique<OurWorld>(), shapes);
    scene.build(stock);
    scene.build(ours);
    int asleep = 0; // body steps spent sleeping: the scene tried sleep and waking as well
    for (int step = 0; step < scene.steps; ++step) {
        scene.change(stock, step);
        scene.change(ours, step);
        stock.step();
        ours.step();
        expectSamePoses(stock, ours, step);
        if (HasFatalFailure()) {
            return;
        }
        for (int i = 0; i < stock.count(); ++i) {
            asleep += stock.body(i).getActivationState() == ISLAND_SLEEPING ? 1 : 0;
        }
    }
    EXPECT_GT(asleep, 0);
}

INSTANTIATE_TEST_SUITE_P(Physics, StockStepTest,
                         ::testing::Values(Scene{"Stack", 400, stack, nothing},
                                           Scene{"HingeOnAMovingHook", 400, hookAndBar, carryHook},
                                           Scene{"Vehicle", 300, truck, drive},
                                           Scene{"BodiesComingAndGoing", 400, stack, comeAndGo}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace sw
