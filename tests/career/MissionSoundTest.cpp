/*
 * Follows the sound through a mission: music and stored volume at the start, a result clip in
 * place of the mission sounds at the end, and music again on a replay. The tests end the mission
 * through the controller, then read the audio sources and their one-shot counts. The sound manager
 * outlives a scene load, so a replay works with the object from the first one.
 */
#include "platform/audio/AudioSource.h"
#include "progress/SoundManager.h"
#include "tests/career/MissionFixture.h"

namespace sitework::career::test {
namespace {

class MissionSound : public MissionTest {
protected:
    sw::AudioSource& source(const std::string& path) { return component<sw::AudioSource>(path); }
    SoundManager& sound() {
        SoundManager* found = SoundManager::Instance(world());
        if (!found) {
            throw std::runtime_error("no SoundManager");
        }
        return *found;
    }
    // Without this the later check would pass on machines that had never made a sound.
    void startMachines() {
        source("SoundManager/Drill").play();
        source("SoundManager/Cutter").play();
    }
    void expectMissionSoundsStopped() {
        EXPECT_FALSE(source("SoundManager/Music").isPlaying());
        EXPECT_FALSE(source("SoundManager/Drill").isPlaying());
        EXPECT_FALSE(source("SoundManager/Cutter").isPlaying());
        // These two are looked up by name, which finds active objects, so null means switched off
        // or removed.
        EXPECT_EQ(world().find("EngineSound"), nullptr);
        EXPECT_EQ(world().find("DrillSoundFx"), nullptr);
    }
};

TEST_F(MissionSound, TheMissionStartsTheMusicAndTheStoredVolume) {
    // Written before the load, because the mission applies the stored volume as it starts.
    world().settings().setFloat("sound", 0.25f);
    load(5);
    EXPECT_TRUE(source("SoundManager/Music").isPlaying());
    EXPECT_FLOAT_EQ(world().audio().listenerVolume, 0.25f);
}

TEST_F(MissionSound, FailureStopsTheMissionSoundsAndPlaysTheFailedClipOnce) {
    load(5);
    startMachines();
    controller().ShowGameOver();
    expectMissionSoundsStopped();
    EXPECT_EQ(sound().audioSource->oneShots("Failed"), 1);
    EXPECT_EQ(sound().audioSource->oneShots("Complete"), 0);
}

TEST_F(MissionSound, CompletionStopsTheMissionSoundsAndPlaysTheCompleteClip) {
    load(5);
    startMachines();
    controller().ShowGameComplete();
    expectMissionSoundsStopped();
    EXPECT_EQ(sound().audioSource->oneShots("Complete"), 1);
    EXPECT_EQ(sound().audioSource->oneShots("Failed"), 0);
}

TEST_F(MissionSound, EachPlantRemovedPlaysThePlantsClip) {
    load(5);
    controller().PlantsFun();
    controller().PlantsFun();
    EXPECT_EQ(sound().audioSource->oneShots("Plants"), 2);
}

// Replaying the mission keeps the first sound manager; the new mission starts the music stopped by the last.
TEST_F(MissionSound, ARestartKeepsTheFirstSoundManagerAndRestartsTheMusic) {
    load(5);
    SoundManager* first = &sound();
    controller().ShowGameOver();
    load(5);
    frames(1);
    EXPECT_EQ(&sound(), first);
    // The pointer check alone would miss a second manager living beside the first.
    EXPECT_EQ(world().findObjectsOfType<SoundManager>(true).size(), 1u);
    EXPECT_TRUE(source("SoundManager/Music").isPlaying());
}

} // namespace
} // namespace sitework::career::test
