/*
 * Checks how an audio source keeps time, counts one-shots and reports misuse, by driving a
 * headless world frame by frame and reading the source's state and the world's log. Clips are a
 * name with an optional length, so no sound has to be heard: the passing of frames alone ends or
 * wraps them. The fixture's helper hands most tests a source that is already awake but silent. The
 * later tests cover the field data a clip is read from and written to, and the separate per-frame
 * store of joint and impact notes.
 */
#include "platform/audio/AudioCues.h"
#include "platform/audio/AudioSource.h"
#include "platform/TypeRegistry.h"
#include "tests/platform/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace sw::test {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

struct AudioTest : ::testing::Test {
    Engine engine;
    // Bound through `engine`, so it must stay declared after it: members are initialised in order
    // of declaration.
    World& world = *engine.world;

    // A source that does not start by itself.
    AudioSource& source(AudioClip clip = {}, std::string name = "Speaker") {
        GameObject& object = world.createObject(std::move(name));
        // The object is inactive while the component is added, so playOnAwake can be cleared
        // before the source wakes. Were it active, the source could start before the field is
        // read.
        object.setActive(false);
        AudioSource& added = object.addComponent<AudioSource>();
        read(added, "playOnAwake", false);
        added.setClip(std::move(clip));
        object.setActive(true);
        return added;
    }
    void read(Component& component, std::string_view field, const json& value) {
        readField(component, field, value);
    }
    // Frames until `audio` stops, up to `limit`.
    int framesUntilStopped(const AudioSource& audio, int limit = 1000) {
        // The frame runs before the check, so a source that stops in its first frame gives 1. One
        // that was not playing to begin with gives 1 as well, and -1 means it outlasted the limit.
        for (int frames = 1; frames <= limit; ++frames) {
            world.frame();
            if (!audio.isPlaying()) {
                return frames;
            }
        }
        return -1;
    }
};

TEST_F(AudioTest, OneShotsAreCountedPerClip) {
    AudioSource& effects = source();
    const AudioClip failed{"Failed", 1.2f};
    const AudioClip paused{"Paused"};
    effects.playOneShot(paused);
    effects.playOneShot(failed);
    effects.playOneShot(failed);

    EXPECT_EQ(effects.oneShots(), 3);
    EXPECT_EQ(effects.oneShots("Failed"), 2);
    EXPECT_EQ(effects.oneShots("Paused"), 1);
    EXPECT_EQ(effects.oneShots("Complete"), 0);
    EXPECT_EQ(effects.lastOneShot(), "Failed");
    EXPECT_FALSE(effects.isPlaying()) << "a one-shot is not the source's own clip";
}

TEST_F(AudioTest, DisabledSourceOrMissingClipPlaysNothingAndSaysSo) {
    AudioSource& effects = source({"Music"});
    effects.playOneShot({});
    effects.setEnabled(false);
    effects.playOneShot({"Failed"});
    effects.play();

    EXPECT_EQ(effects.oneShots(), 0);
    EXPECT_FALSE(effects.isPlaying());
    // Three refusals in call order: the empty clip while enabled, the one-shot while disabled,
    // then play() while disabled. The assertion is fatal because the lines below index into the
    // log.
    ASSERT_EQ(world.log().lines().size(), 3u);
    EXPECT_THAT(world.log().lines()[0].text, HasSubstr("Speaker: play a one-shot without a clip"));
    EXPECT_THAT(world.log().lines()[1].text, HasSubstr("Speaker: cannot play a one-shot while disabled"));
}

TEST_F(AudioTest, ClipOfKnownLengthStopsByItselfInScaledTime) {
    struct Case {
        float length, pitch, scale;
        int frames; // at 60 frames a second; -1 = still playing after 1000
    };
    // Expected frames are length / (pitch * scale) * 60: 1 / (2 * 1) * 60 = 30, and 1 / (1 * 0.5)
    // * 60 = 120. A pitch or scale of zero holds the clip in place, and a length of zero means
    // unknown, so those three cases play past the limit.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 60}, {1.0f, 2.0f, 1.0f, 30}, {1.0f, 1.0f, 0.5f, 120},
        {1.0f, 1.0f, 0.0f, -1}, {0.0f, 1.0f, 1.0f, -1}, {0.5f, 0.0f, 1.0f, -1},
    };
    for (const Case& c : cases) {
        world.time().setScale(c.scale);
        AudioSource& audio = source({"Tick", c.length});
        audio.setPitch(c.pitch);
        audio.play();
        EXPECT_EQ(framesUntilStopped(audio), c.frames)
            << "length " << c.length << " pitch " << c.pitch << " scale " << c.scale;
        world.destroy(audio.gameObject());
    }
}

TEST_F(AudioTest, LoopingClipWrapsAroundAndPlaysOn) {
    AudioSource& engineSound = source({"Engine", 1.0f});
    engineSound.setLoop(true);
    engineSound.play();
    // 90 frames are 1.5 seconds; one full length of 1.0 is taken off at the wrap, leaving 0.5.
    engine.frames(90);
    EXPECT_TRUE(engineSound.isPlaying());
    EXPECT_NEAR(engineSound.time(), 0.5f, 1e-4f);
}

TEST_F(AudioTest, PauseHoldsThePlaceAndStopRewinds) {
    AudioSource& music = source({"Music", 10.0f});
    music.play();
    engine.frames(30);
    music.pause();
    // These 30 paused frames must add nothing: the place stays at 0.5 after them and reaches 1.0
    // after 30 more once resumed.
    engine.frames(30);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_NEAR(music.time(), 0.5f, 1e-4f);
    music.unPause();
    engine.frames(30);
    EXPECT_NEAR(music.time(), 1.0f, 1e-4f);
    music.stop();
    music.unPause();
    EXPECT_FALSE(music.isPlaying()) << "a stopped source does not resume";
    EXPECT_EQ(music.time(), 0.0f);
}

TEST_F(AudioTest, PlayOnAwakePlaysWhenFirstEnabledOnly) {
    GameObject& speaker = world.createObject("Speaker");
    // Built by hand because source() turns playOnAwake off; here it keeps its default, and the
    // clip is in place before the object first wakes.
    speaker.setActive(false);
    AudioSource& music = speaker.addComponent<AudioSource>();
    music.setClip({"Music"});
    EXPECT_FALSE(music.isPlaying()) << "an inactive object has not woken";

    speaker.setActive(true);
    EXPECT_TRUE(music.isPlaying());
    speaker.setActive(false);
    EXPECT_FALSE(music.isPlaying()) << "a source that goes away falls silent";
    speaker.setActive(true);
    EXPECT_FALSE(music.isPlaying()) << "it does not start again by itself";

    AudioSource& quiet = source({"Music"}, "Quiet");
    EXPECT_FALSE(quiet.isPlaying());
}

TEST_F(AudioTest, SceneDataAndNameCallableOperations) {
    AudioSource& drill = source();
    read(drill, "clip", {{"name", "Drill"}, {"length", 2.5}});
    // Out of range on purpose: the volume reads back as 1.0.
    read(drill, "volume", 1.5);
    read(drill, "loop", true);
    EXPECT_EQ(drill.clip(), (AudioClip{"Drill", 2.5f}));
    EXPECT_EQ(drill.volume(), 1.0f);

    EXPECT_TRUE(world.call(drill, "Play"));
    EXPECT_TRUE(drill.isPlaying());
    EXPECT_TRUE(world.call(drill, "Stop"));
    EXPECT_FALSE(drill.isPlaying());
}

TEST_F(AudioTest, ClipCodecReadsANameOrANameWithLength) {
    struct Case {
        json value;
        AudioClip expected;
        json written;
    };
    // A clip without a length is written as its bare name, so the third case goes in as an object
    // and comes out as a string. The empty clip is written as null.
    const Case good[] = {
        {"Failed", {"Failed", 0.0f}, "Failed"},
        {{{"name", "Failed"}, {"length", 1.5}}, {"Failed", 1.5f}, {{"name", "Failed"}, {"length", 1.5}}},
        {{{"name", "Failed"}}, {"Failed", 0.0f}, "Failed"},
        {nullptr, {}, nullptr},
    };
    for (const Case& c : good) {
        // Starts filled so that leftovers show: reading "Failed" must also reset the length from 3
        // to 0, and null must clear both.
        AudioClip clip{"Before", 3.0f};
        FieldCodec<AudioClip>::read(c.value, clip, PathRefs(world));
        EXPECT_EQ(clip, c.expected) << c.value;
        EXPECT_EQ(FieldCodec<AudioClip>::write(clip), c.written);
    }
    // In turn: neither a name nor an object, no name, a negative length, an unknown key. Each must
    // throw and leave the clip as it was.
    const json bad[] = {3, {{"length", 1}}, {{"name", "x"}, {"length", -1}}, {{"name", "x"}, {"loud", 1}}};
    for (const json& value : bad) {
        AudioClip clip{"Before", 3.0f};
        EXPECT_THROW(FieldCodec<AudioClip>::read(value, clip, PathRefs(world)), FieldError) << value;
        EXPECT_EQ(clip, (AudioClip{"Before", 3.0f}));
    }
}

// The window's cues hold one frame's notes, the strongest few strikes, and nothing once the next frame notes.
TEST(AudioCuesTest, HoldTheCurrentFramesNotesAndTheStrongestStrikes) {
    AudioCues cues;
    cues.jointMoved(1, {1, 0, 0});
    // Impulses run from 0 to 39 in rising order, so the strongest `cap` of them are those from 40
    // - cap upwards; weaker ones must give way to later strikes.
    for (int i = 0; i < 40; ++i) {
        cues.impact(1, {}, static_cast<float>(i));
    }
    EXPECT_EQ(cues.jointsMoved(1).size(), 1u);
    ASSERT_EQ(cues.impacts(1).size(), AudioCues::cap);
    for (const AudioCues::Impact& impact : cues.impacts(1)) {
        EXPECT_GE(impact.impulse, 40.0f - static_cast<float>(AudioCues::cap));
    }
    EXPECT_TRUE(cues.impacts(2).empty()) << "another frame's question";
    // An impact noted for frame 2 also ends frame 1's joint notes: they are gone under the old
    // number and are not carried over to the new one.
    cues.impact(2, {}, 1.0f);
    EXPECT_TRUE(cues.jointsMoved(1).empty());
    EXPECT_TRUE(cues.jointsMoved(2).empty());
    EXPECT_EQ(cues.impacts(2).size(), 1u);
}

} // namespace
} // namespace sw::test
