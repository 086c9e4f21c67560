/*
 * Covers the stress a shake adds to the mission camera and the ProWatchVideo notification.
 * Subscribers are keyed by an address and called by raise(). The tests record those calls to show
 * their order and the effect of leaving, also from inside a callback.
 */
#include "career/GamePlayScript.h"
#include "platform/services/CameraShake.h"
#include "platform/TypeRegistry.h"
#include "tests/career/MissionFixture.h"

#include <vector>

namespace sitework::career::test {
namespace {

TEST_F(MissionTest, EachShakeAddsStressToTheMissionCamera) {
    load(5);
    auto& shake = component<sw::CameraShake>("MainCamera");
    controller().DoShake();
    EXPECT_FLOAT_EQ(shake.stress(), 0.15f);
    controller().DoShake();
    EXPECT_FLOAT_EQ(shake.stress(), 0.3f);
}

TEST(ProWatchVideo, EverySubscriberHearsUntilItLeaves) {
    GamePlayScript::ProWatchVideo notification;
    std::vector<int> heard;
    // Both ints hold 0, so it is their addresses that tell the subscribers apart.
    const int first = 0;
    const int second = 0;
    notification.subscribe(&first, [&] { heard.push_back(1); });
    notification.subscribe(&second, [&] { heard.push_back(2); });
    notification.raise();
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));

    notification.unsubscribe(&first);
    notification.raise();
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(notification.subscribers(), 1u);
}

// A screen that leaves while the notification runs does not stop the others from hearing it.
TEST(ProWatchVideo, ASubscriberMayLeaveWhileItHears) {
    GamePlayScript::ProWatchVideo notification;
    int heard = 0;
    const int first = 0;
    const int second = 0;
    notification.subscribe(&first, [&] {
        ++heard;
        // Leaves in the middle of raise(). The first raise still reaches both, giving 2, and the
        // second reaches one, giving 3.
        notification.unsubscribe(&first);
    });
    notification.subscribe(&second, [&] { ++heard; });
    notification.raise();
    EXPECT_EQ(heard, 2);
    notification.raise();
    EXPECT_EQ(heard, 3);
}

TEST(ProWatchVideo, ARestartForgetsEverySubscriber) {
    sw::TypeRegistry registry;
    GamePlayScript::registerType(registry);
    const int screen = 0;
    // The notification is static, so its subscribers would carry over into a restarted game unless
    // resetStatics clears them.
    GamePlayScript::OnProWatchVideoVehicle.subscribe(&screen, [] {});
    registry.resetStatics();
    EXPECT_EQ(GamePlayScript::OnProWatchVideoVehicle.subscribers(), 0u);
}

} // namespace
} // namespace sitework::career::test
