/*
 * Works the boom and bucket of an excavator through the two slider values and checks their pitch
 * after given times. The fixture loads the career scene, leaves just the Dig group of missions
 * active and starts the game. Both tests then set a slider, let seconds pass and read the angles.
 */
#include "career/GamePlayScript.h"
#include "machines/SliderHandler.h"
#include "missions/ground/DiggerScript.h"
#include "platform/Transform.h"
#include "tests/HostedGame.h"

#include <gtest/gtest.h>

namespace sitework::ground::test {
namespace {

// The career excavator of the digging fixture, begun, with both of its sliders at rest.
class DiggerTest : public sitework::test::HostedGame {
protected:
    DiggerTest()
        : HostedGame("tests/ground/fixtures") {
        // Set before the scene loads, so it is there when the scene's scripts first run. The frame
        // after loadScene() lets the load take place before Missions is looked up.
        world().settings().setInt("C_Level", 1);
        world().scenes().loadScene("GamePlay");
        world().frame();
        for (const sw::Transform* group : world().find("Missions")->transform().children()) {
            group->gameObject().setActive(group->gameObject().name() == "Dig");
        }
        world().frame();
        GamePlayScript::instance->GameStartFun();
        // The sliders are static and outlive a test, so they are zeroed here and again in the
        // destructor.
        SliderHandler::Slider8Val = 0;
        SliderHandler::Slider9Val = 0;
    }
    ~DiggerTest() override {
        SliderHandler::Slider8Val = 0;
        SliderHandler::Slider9Val = 0;
    }

    // Euler angles can read from 0 to 360, while the limits are negative: 348 becomes -12.
    static float signedAngle(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }
    float boomPitch() {
        return signedAngle(world().find("Missions/Dig/Excavator/Boom")->transform().eulerAngles().x);
    }
    // Local, because the bucket hangs from the boom and a world angle would include the boom's
    // pitch.
    float bucketPitch() {
        return signedAngle(
            world().find("Missions/Dig/Excavator/Boom/Bucket")->transform().localEulerAngles().x);
    }
};

TEST_F(DiggerTest, TheBucketTurnsFiftyDegreesASecondOnSliderNineWithinItsLimits) {
    SliderHandler::Slider9Val = 0.01f; // any value past the dead zone of 0
    seconds(0.5f);
    EXPECT_NEAR(bucketPitch(), -25.0f, 1.0f);
    // 1.5 s at 50 degrees a second would make -75, so the limit of -60 holds it. The way back to
    // 30 is 90 degrees, 1.8 s of the 2 s given.
    seconds(1.0f);
    EXPECT_NEAR(bucketPitch(), -60.0f, 0.01f); // min
    SliderHandler::Slider9Val = -1.0f;
    seconds(2.0f);
    EXPECT_NEAR(bucketPitch(), 30.0f, 0.01f); // max
}

TEST_F(DiggerTest, TheBoomRestsAtMinusTwelveAndRisesToMinusSixtyOnSliderEight) {
    SliderHandler::Slider8Val = -1.0f;
    seconds(0.5f);
    EXPECT_NEAR(boomPitch(), -12.0f, 0.01f);
    SliderHandler::Slider8Val = 1.0f;
    // From -12, half a second at 50 degrees a second gives -37; another second would pass -60 and
    // is stopped there.
    seconds(0.5f);
    EXPECT_NEAR(boomPitch(), -37.0f, 1.0f);
    seconds(1.0f);
    EXPECT_NEAR(boomPitch(), -60.0f, 0.01f);
}

} // namespace
} // namespace sitework::ground::test
