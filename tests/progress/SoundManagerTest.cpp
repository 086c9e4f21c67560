/*
 * Checks that one sound manager, with its music, lives on across scene loads and can be replaced
 * once it is destroyed. The tests load fixture scenes by name and look the manager up again
 * through SoundManager::Instance each time.
 */
#include "progress/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "tests/HostedGame.h"

namespace sitework {
namespace {

// The game on the build list of tests/progress/fixtures.
class SoundManagerTest : public sitework::test::HostedGame {
protected:
    SoundManagerTest()
        : HostedGame("tests/progress/fixtures") {}

    void load(const std::string& scene) {
        world().scenes().loadScene(scene);
        // Frames must run before the new scene's objects are looked up.
        frames(2);
    }
    // Needs a loaded scene that has a sound manager, since Instance gives null otherwise.
    sw::AudioSource& music() { return *SoundManager::Instance(world())->MainMenuSound; }
};

TEST_F(SoundManagerTest, TheMusicRunsOnAcrossSceneLoads) {
    load("Menu");
    SoundManager* first = SoundManager::Instance(world());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(music().isPlaying());
    frames(30);
    const float before = music().time();
    EXPECT_GT(before, 0.0f);

    load("Garage");
    // The Garage scene brings a manager of its own, as the last test shows. Here it must give way:
    // same pointer, one manager in all, and "Theme" still playing.
    EXPECT_EQ(SoundManager::Instance(world()), first);
    EXPECT_EQ(world().findObjectsOfType<SoundManager>(true).size(), 1u);
    EXPECT_EQ(music().clip().name, "Theme");
    EXPECT_TRUE(music().isPlaying());
    EXPECT_GT(music().time(), before);
}

TEST_F(SoundManagerTest, EffectsPlayOnceEachOnTheEffectSource) {
    load("Menu");
    SoundManager& sound = *SoundManager::Instance(world());
    ASSERT_TRUE(sound.audioSource);
    sound.PlayCounter();
    sound.PlayCounter();
    sound.PlantsSound();
    sound.PlaySfx(sound.pausedClip);
    // The second play adds to the first and doesn't replace it.
    EXPECT_EQ(sound.audioSource->oneShots("Counter"), 2);
    EXPECT_EQ(sound.audioSource->oneShots("Plants"), 1);
    EXPECT_EQ(sound.audioSource->oneShots("Paused"), 1);
    EXPECT_FALSE(sound.MainMenuSound->oneShots());
}

// A scene without one: callers get nothing to call, and nothing breaks.
TEST_F(SoundManagerTest, NoSoundManagerGivesNothing) {
    load("Silent");
    EXPECT_EQ(SoundManager::Instance(world()), nullptr);
}

// The registered one is gone (its object destroyed): the next sound manager to wake takes over.
TEST_F(SoundManagerTest, AGoneSoundManagerIsLookedUpAgain) {
    load("Menu");
    world().destroy(SoundManager::Instance(world())->gameObject());
    // Lets the destruction take effect before the lookup.
    frames(1);
    EXPECT_EQ(SoundManager::Instance(world()), nullptr);
    load("Garage");
    SoundManager* second = SoundManager::Instance(world());
    ASSERT_NE(second, nullptr);
    // With the first manager gone, the one from the Garage scene stays and plays its own clip.
    EXPECT_EQ(music().clip().name, "Garage");
}

} // namespace
} // namespace sitework
