/*
 * Checks where objects are drawn when a frame falls between two physics steps. A moving body is
 * drawn at a pose that can differ from its transform, and its parts must follow that drawn pose
 * through the hierarchy, or they would come apart from it on screen. Objects without a moving body
 * above them are drawn at their transforms.
 */
#include "frontend/DrawnPose.h"

#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/EngineFixture.h"

#include <gtest/gtest.h>

namespace sw::test {
namespace {

// A free-flying body, moving and turning without gravity, with a part on it and a part on that part.
struct DrawnPoseTest : ::testing::Test {
    Engine engine;
    World& world = *engine.world;
    GameObject& body = world.createObject("Body");
    GameObject& arm = world.createObject("Arm", &body.transform());
    GameObject& hand = world.createObject("Hand", &arm.transform());
    Rigidbody* rigidbody = nullptr;

    void SetUp() override {
        body.addComponent<SphereCollider>();
        rigidbody = &body.addComponent<Rigidbody>();
        rigidbody->setUseGravity(false);
        arm.transform().setLocalPosition({2, 0, 0});
        hand.transform().setLocalPosition({0, 1, 0});
        hand.transform().setLocalRotation(Quat::euler(0, 30, 0));
    }
    // The spin matters as much as the speed: it swings the arm and hand around the body, so a part
    // that followed just the position would be found out.
    void moving() {
        rigidbody->setVelocity({6, 0, 0});
        rigidbody->setAngularVelocity({0, 1.5f, 0});
    }
};

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(DrawnPoseTest, PartsOfAMovingBodyGoWithTheBodysDrawnPose) {
    engine.frames(2);
    moving();
    bool between = false; // some frame fell between two steps, so drawn and stepped poses differ
    for (int frame = 0; frame < 9; ++frame) {
        engine.frames(1);
        const Pose drawn = rigidbody->drawnPose();
        expectNear(drawnPose(body.transform()).position, drawn.position);
        expectNear(drawnPose(arm.transform()).position, drawn * Vec3{2, 0, 0});
        const Pose drawnHand = drawnPose(hand.transform());
        // The arm has no rotation of its own, so the hand's place in the body's frame is (2, 0, 0)
        // + (0, 1, 0) = (2, 1, 0).
        expectNear(drawnHand.position, drawn * Vec3{2, 1, 0});
        EXPECT_LT(angle(drawnHand.rotation, drawn.rotation * Quat::euler(0, 30, 0)), 0.01f);
        // Without one such frame the checks above would also pass for code that returned the plain
        // transform.
        between = between || (hand.transform().position() - drawnHand.position).length() > 0.01f;
    }
    EXPECT_TRUE(between);
}

TEST_F(DrawnPoseTest, WhatNoMovingBodyCarriesStandsAtItsTransform) {
    // A kinematic body is placed by its transform, so there is no separate drawn pose for its
    // parts to follow.
    rigidbody->setIsKinematic(true);
    engine.frames(2);
    body.transform().setPosition({1, 2, 3});
    engine.frames(1);
    GameObject& loose = world.createObject("Loose");
    loose.transform().setPosition({-4, 0, 7});
    engine.frames(1);
    // The three cases are the body itself, a part two levels below it and an object with no body
    // at all.
    for (const GameObject* object : {&body, &hand, &loose}) {
        expectNear(drawnPose(object->transform()).position, object->transform().position());
        EXPECT_LT(angle(drawnPose(object->transform()).rotation, object->transform().rotation()), 0.01f);
    }
}

} // namespace
} // namespace sw::test
