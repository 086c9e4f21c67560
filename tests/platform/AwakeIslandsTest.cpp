#include "tests/platform/BareWorld.h"

#include <btBulletDynamicsCommon.h>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace sw::test {
namespace {

// A bare Bullet world on either our pair cache, whose steps find and solve only the islands that may be
// awake, or Bullet's own, whose steps number every body: the two must move every body alike, bit for bit.
class Site {
public:
    explicit Site(bool ours)
        : bare_(ours) {
        bare_.world().setGravity(btVector3(0, -9.81f, 0));
        bare_.world().setForceUpdateAllAabbs(false); // as the game's world: the awake search needs it
        bare_.add(0.0f, {0, 0, 0}, ground_);
        for (int level = 0; level < 3; ++level) { // two stacks
            bare_.add(1.0f, {0, 0.5f + static_cast<float>(level), 0}, box_);
            bare_.add(1.0f, {6, 0.5f + static_cast<float>(level), 0}, box_);
        }
        for (int i = 0; i < 5; ++i) { // a row whose bounds meet: one island of five
            bare_.add(1.0f, {12 + static_cast<float>(i) * 1.02f, 0.5f, 0}, box_);
        }
        const int door = bare_.add(1.0f, {20, 1.5f, 0}, box_); // a door on a hinge to a post
        const int post = bare_.add(2.0f, {21.2f, 1.5f, 0}, box_);
        hinge_ = std::make_unique<btHingeConstraint>(body(door), body(post), btVector3(0.6f, 0, 0),
                                                     btVector3(-0.6f, 0, 0), btVector3(0, 1, 0),
                                                     btVector3(0, 1, 0));
        bare_.world().addConstraint(hinge_.get(), true);
        ball_ = bare_.add(5.0f, {-8, 0.5f, 0}, ballShape_);
        // A yard of crates far off, at rest on the ground: with far more pairs than awake bodies, the awake
        // ones' pairs are found through the broadphase's trees rather than by a walk over all pairs.
        for (int i = 0; i < 300; ++i) {
            bare_.add(1.0f,
                      {100 + 2.0f * static_cast<float>(i % 20), 0.5f, 2.0f * static_cast<float>(i / 20)},
                      box_);
        }
        pusher_ = bare_.add(0.0f, {6, 0.5f, -6}, box_, btCollisionObject::CF_KINEMATIC_OBJECT);
        body(pusher_).setActivationState(DISABLE_DEACTIVATION);
    }
    Site(const Site&) = delete;
    Site& operator=(const Site&) = delete;
    ~Site() { bare_.world().removeConstraint(hinge_.get()); }

    btRigidBody& body(int index) { return bare_.body(index); }
    int ball() const { return ball_; }
    int rowStart() const { return 7; }
    int door() const { return 12; }

    void step() { bare_.step(); }
    // A wake between steps, told to the world as every wake must be.
    void wake(int index, btVector3 velocity) {
        body(index).setLinearVelocity(velocity);
        body(index).activate(true);
        bare_.world().noteAwake(body(index));
    }
    // The kinematic pusher steps along z.
    void push(float by) {
        btTransform at = body(pusher_).getWorldTransform();
        at.setOrigin(at.getOrigin() + btVector3(0, 0, by));
        body(pusher_).setWorldTransform(at);
    }

    // Every body's pose, velocities and activation state, as bits.
    std::string state() const {
        std::string bits;
        auto append = [&bits](const void* data, std::size_t size) {
            bits.append(static_cast<const char*>(data), size);
        };
        for (const auto& body : bare_.bodies()) {
            const btTransform& pose = body->getWorldTransform();
            append(&pose.getOrigin(), sizeof(btScalar) * 3);
            for (int row = 0; row < 3; ++row) {
                append(&pose.getBasis()[row], sizeof(btScalar) * 3);
            }
            append(&body->getLinearVelocity(), sizeof(btScalar) * 3);
            append(&body->getAngularVelocity(), sizeof(btScalar) * 3);
            const int activation = body->getActivationState();
            append(&activation, sizeof activation);
        }
        return bits;
    }

private:
    btStaticPlaneShape ground_{btVector3(0, 1, 0), 0};
    btBoxShape box_{btVector3(0.5f, 0.5f, 0.5f)};
    btSphereShape ballShape_{0.5f};
    BareWorld bare_; // after the shapes, which its bodies use
    std::unique_ptr<btHingeConstraint> hinge_;
    int ball_ = 0;
    int pusher_ = 0;
};

// What happens to both sites before a step.
using Event = std::function<void(Site&, int step)>;

void runAlike(const Event& event, int steps) {
    Site ours(true);
    Site bullets(false);
    for (int step = 0; step < steps; ++step) {
        event(ours, step);
        event(bullets, step);
        ours.step();
        bullets.step();
        ASSERT_EQ(ours.state(), bullets.state()) << "step " << step;
    }
}

// Everything falls asleep (about two seconds after it comes to rest), then each event reaches the sleepers.
TEST(AwakeIslandsTest, StepsMoveEveryBodyAsBulletsOwnDo) {
    runAlike(
        [](Site& site, int step) {
            if (step == 200) { // the ball rolls into the first stack: its pairs lead to the sleepers
                site.wake(site.ball(), btVector3(12, 0, 0));
            }
            if (step == 260) { // a shove at one end of the sleeping row wakes all five
                site.wake(site.rowStart(), btVector3(0, 0, 1));
            }
            if (step == 320) { // the door swings: its post wakes with it
                site.wake(site.door(), btVector3(0, 0, 2));
            }
            if (step >= 380 && step < 480) { // the kinematic pusher walks into the second stack
                site.push(0.06f);
            }
        },
        800);
}

TEST(AwakeIslandsTest, AFastBodyLeavingItsPairsBehindStepsAlike) {
    // The ball flies off through the row: Bullet drops the pairs it leaves only a few steps later.
    runAlike(
        [](Site& site, int step) {
            if (step == 200) {
                site.wake(site.ball(), btVector3(60, 8, 0));
            }
        },
        400);
}

TEST(AwakeIslandsTest, AWakeTheWorldIsNotToldOfGoesUnseen) {
    // The search starts from what it is told woke: a body woken behind its back stays where it slept, which
    // is why every wake between steps goes through the world.
    Site site(true);
    for (int step = 0; step < 200; ++step) {
        site.step();
    }
    btRigidBody& row = site.body(site.rowStart());
    ASSERT_EQ(row.getActivationState(), ISLAND_SLEEPING);
    const btVector3 before = row.getWorldTransform().getOrigin();
    row.setLinearVelocity(btVector3(0, 0, 1));
    row.activate(true);
    site.step();
    EXPECT_EQ(row.getWorldTransform().getOrigin(), before);
    site.wake(site.rowStart(), btVector3(0, 0, 1));
    site.step();
    EXPECT_NE(row.getWorldTransform().getOrigin(), before);
}

} // namespace
} // namespace sw::test
